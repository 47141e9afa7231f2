/*
 * Refuses a handler while a step of long work is running, and otherwise runs it within a LongWork.
 */
#include "Guarded.h"

#include "ErrorBox.h"
#include "LongWork.h"

void Guarded(const std::function<void()>& handler) {
    if (LongWork::StepRunning()) {
        return;
    }
    try {
        // Destroyed before the catch block is entered, so the error box appears after this object
        // has ended.
        LongWork work;
        handler();
    } catch (...) {
        ShowErrorBox(std::current_exception());
    }
}
