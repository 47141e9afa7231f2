#pragma once

#include <functional>

// Runs a handler called from a Qt frame as one command: its long work shares one clock and one
// progress dialog, and any error it raises is shown in an error box instead of crossing Qt, and
// the event loop goes on. A command given while long work runs waits its turn and is carried out
// after that work, in the order given; a Cancel of the work drops it, and the status bar says so.
void Guarded(const std::function<void()>& handler);

// For a handler whose caller needs it done at once: while long work runs, or commands wait their
// turn, it is not run at all. Returns whether it ran to its end.
bool GuardedNow(const std::function<void()>& handler);
