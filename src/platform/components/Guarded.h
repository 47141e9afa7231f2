#pragma once

#include <functional>

// Runs a handler called from a Qt frame; any error it raises is shown in an error box instead
// of crossing Qt, and the event loop goes on.
void Guarded(const std::function<void()>& handler);
