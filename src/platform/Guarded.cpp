/*
 * Catches whatever a handler throws and hands it to TApplication::ShowException, which needs the
 * application object to exist.
 */
#include "Guarded.h"

#include "Application.h"

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
}
