#pragma once

#include <functional>

// What the user asks for while long work runs is held, in the order given, and carried out
// once that work is over: commands, and the input meant for the text (keys, clicks, dropped
// text), which must not reach a text that is being replaced. Only the progress dialog takes
// input meanwhile; Escape anywhere cancels the work.
namespace TypeAhead {

// Starts watching the user's input, once; every command calls it.
void Watch();
// Whether a command given now has to wait its turn.
bool Holding();
void Hold(std::function<void()> command);
// Carries out what is held, from the event loop, after the command now running.
void CarryOutLater();
// Drops everything held; returns whether there was anything.
bool DropHeld();

} // namespace TypeAhead
