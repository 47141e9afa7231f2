/*
 * Runs a command's handler, or holds it while commands have to wait, and turns what it throws into
 * an error box. Each run is counted in the shared CommandState and has a LongWork of its own,
 * which is asked about cancelling before it goes.
 */
#include "Guarded.h"

#include "CommandState.h"
#include "ErrorBox.h"
#include "LongWork.h"
#include "TypeAhead.h"

#include <QCoreApplication>
#include <exception>
#include <optional>

namespace {

std::function<void(const QString&)>& StatusReport() {
    static std::function<void(const QString&)> report;
    return report;
}

void SayInStatusBar(const QString& message) {
    if (StatusReport()) {
        StatusReport()(message);
    }
}

void SayCancelled(bool droppedHeld) {
    SayInStatusBar(droppedHeld ? QCoreApplication::translate(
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
        SayInStatusBar(tooLate);
    }
    // Shown once the LongWork is gone and the count is back down, since the modal box runs an
    // event loop of its own.
    if (error) {
        ShowErrorBox(error);
    }
    // Only the outermost command lets held input go on.
    if (state.commandsUnderWay == 0) {
        TypeAhead::CarryOutLater();
    }
    return !error;
}

} // namespace

bool Guarded(const std::function<void()>& handler) {
    if (Commands().CommandWaits()) {
        // The handler is copied, as the caller's may be gone by then, and goes through Guarded
        // again when its turn comes.
        TypeAhead::Hold([handler] { Guarded(handler); }, InputKind::Request);
        return false;
    }
    return RunNow(handler);
}

void SetStatusReport(std::function<void(const QString& message)> report) {
    StatusReport() = std::move(report);
}
