#pragma once

#include <functional>

// Runs a handler called from a Qt frame; any error it raises is shown by the application
// object instead of crossing Qt, and the event loop goes on.
void Guarded(const std::function<void()>& handler);
