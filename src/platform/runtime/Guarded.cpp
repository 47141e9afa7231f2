#include "Guarded.h"

#include "ErrorBox.h"
#include "LongWork.h"
#include "TypeAhead.h"

#include <QApplication>
#include <QStatusBar>
#include <exception>
#include <optional>

namespace {

int depth = 0;

// In the status bar of every window that has one; the window a command came from may not be the
// active one by now.
void SayCancelled(bool droppedHeld) {
    const QString message = droppedHeld
                                ? QStringLiteral("Cancelled, with what was asked for meanwhile.")
                                : QStringLiteral("Cancelled.");
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* bar = window->findChild<QStatusBar*>();
        if (bar != nullptr && window->isVisible()) {
            bar->showMessage(message, 10000);
        }
    }
}

// Returns whether the handler ran to its end.
bool RunNow(const std::function<void()>& handler) {
    TypeAhead::Watch();
    std::exception_ptr error;
    bool cancelled = false;
    ++depth;
    {
        LongWork work;
        try {
            handler();
        } catch (...) {
            error = std::current_exception();
        }
        cancelled = work.Cancelled();
    }
    --depth;
    if (cancelled) {
        SayCancelled(TypeAhead::DropHeld());
    }
    if (error) {
        ShowErrorBox(error);
    }
    if (depth == 0) {
        TypeAhead::CarryOutLater();
    }
    return !error;
}

} // namespace

void Guarded(const std::function<void()>& handler) {
    if (TypeAhead::Holding()) {
        TypeAhead::Hold([handler] { Guarded(handler); }, TypeAhead::Input::Request);
        return;
    }
    RunNow(handler);
}

bool GuardedNow(const std::function<void()>& handler) {
    return !TypeAhead::Holding() && RunNow(handler);
}
