#pragma once

#include <QString>
#include <functional>

// Runs a handler called from a Qt frame as one command: its long work shares one clock and one
// progress dialog, and any error it raises is shown in an error box instead of crossing Qt, and
// the event loop goes on. A command given while long work runs, or while input given before it
// still waits its turn, waits too and is carried out after that, in the order given; a Cancel of
// the work drops it, and the status bar says so. A handler called from within a command under
// way (between its steps), or from input carried out in its turn, is part of that and runs at
// once. Returns whether it ran to its end now.
bool Guarded(const std::function<void()>& handler);

// Where what the commands say of themselves goes (a Cancel, a Cancel that came too late): the
// main window's status bar, handed over by the window while it exists.
void SetStatusReport(std::function<void(const QString& message)> report);
