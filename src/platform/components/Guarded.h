#pragma once

#include <functional>

// Runs a handler called from a Qt frame as one command: its long work shares one clock and one
// progress dialog, and any error it raises is shown in an error box instead of crossing Qt, and
// the event loop goes on. While a command's long work runs, other handlers are not run at all.
void Guarded(const std::function<void()>& handler);
