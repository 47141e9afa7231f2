/*
 * Runs a handler as a command, or queues it behind input that is waiting. A running command is
 * counted as under way, gets a LongWork that times its steps, and has whatever it throws caught.
 * Afterwards a cancel empties the queue, an error is shown, and the outermost command has what is
 * still queued carried out.
 */
#include "Guarded.h"

#include "CommandState.h"
#include "ErrorBox.h"
#include "LongWork.h"
#include "TypeAhead.h"

#include <QApplication>
#include <QStatusBar>
#include <exception>
#include <optional>

namespace {

// In the status bar of every window that has one; the window a command came from may not be the
// active one by now.
void SayInStatusBars(const QString& message) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* bar = window->findChild<QStatusBar*>();
        if (bar != nullptr && window->isVisible()) {
            bar->showMessage(message, 10000);
        }
    }
}

void SayCancelled(bool droppedHeld) {
    SayInStatusBars(droppedHeld ? QCoreApplication::translate(
                                      "Runtime", "Cancelled, with what was asked for meanwhile.")
                                : QCoreApplication::translate("Runtime", "Cancelled."));
}

// Returns whether the handler ran to its end.
bool RunNow(const std::function<void()>& handler) {
    TypeAhead::Watch();
    std::exception_ptr error;
    bool cancelled = false;
    QString tooLate;
    CommandState& state = Commands();
    ++state.commandsUnderWay;
    {
        // In a block of its own, so its busy cursor and dialog are gone before an error box opens;
        // whether it was cancelled must be read before the block ends.
        LongWork work;
        try {
            handler();
        } catch (...) {
            error = std::current_exception();
        }
        cancelled = work.Cancelled();
        tooLate = work.TooLateToCancel();
    }
    --state.commandsUnderWay;
    if (cancelled) {
        SayCancelled(TypeAhead::DropHeld());
    } else if (!tooLate.isEmpty()) {
        SayInStatusBars(tooLate);
    }
    if (error) {
        ShowErrorBox(error);
    }
    // A nested command leaves the queue to the outer one, whose handler is still running.
    if (state.commandsUnderWay == 0) {
        TypeAhead::CarryOutLater();
    }
    return !error;
}

} // namespace

bool Guarded(const std::function<void()>& handler) {
    if (Commands().CommandWaits()) {
        // The handler is copied, since the caller's may be gone by then, and goes through the same
        // check again.
        TypeAhead::Hold([handler] { Guarded(handler); }, InputKind::Request);
        return false;
    }
    return RunNow(handler);
}
