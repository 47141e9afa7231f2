#pragma once

#include "HeldInput.h"

#include <deque>
#include <functional>

class LongWork;

// How the commands of the window's thread stand: those under way, one inside another, the long
// work they run, and the input waiting its turn. One for the program, read and changed by this
// room alone.
struct CommandState {
    int commandsUnderWay = 0;
    LongWork* innermostWork = nullptr;
    bool stepRunning = false;
    std::deque<HeldInput> held;
    bool carryingOutHeld = false;

    // Whether input given now has to wait its turn.
    bool InputWaits() const { return stepRunning || (!held.empty() && !carryingOutHeld); }
    // Whether a command given now has to wait its turn: one given from within a command under
    // way is part of it, and runs at once between its steps.
    bool CommandWaits() const { return stepRunning || (InputWaits() && commandsUnderWay == 0); }
};

CommandState& Commands();
