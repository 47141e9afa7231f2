#pragma once

#include <functional>

// A request is what asks for something: a command, a key or button pressed, a drop. A release or
// a move only ends or follows one.
enum class InputKind { Request, FollowUp };

// Input held until its turn, and how to give it again then.
struct HeldInput {
    std::function<void()> replay;
    InputKind kind;
};
