#include "Guarded.h"

#include "ErrorBox.h"

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowErrorBox(std::current_exception());
    }
}
