#pragma once

#include "HeldInput.h"

#include <functional>

// What the user asks for while long work runs is held, in the order given, and carried out
// once that work is over: commands, keys, clicks (a toolbar toggle's included, since a command
// held before it reads its state) and dropped text, which must not reach a text that is being
// replaced. Only the progress dialog, the menus (whose commands are held in their turn) and a
// window that must be answered first take input meanwhile; Escape anywhere cancels the work.
namespace TypeAhead {

// Starts watching the user's input, once; every command calls it.
void Watch();
// Whether a command given now has to wait its turn.
bool Holding();
void Hold(std::function<void()> replay, InputKind kind);
// Carries out what is held, from the event loop, after the command now running.
void CarryOutLater();
// Drops everything held; returns whether a request was among it.
bool DropHeld();

} // namespace TypeAhead
