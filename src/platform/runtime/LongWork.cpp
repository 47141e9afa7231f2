#include "LongWork.h"

#include "CommandState.h"
#include "errors/Exceptions.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

namespace {
LongWorkTiming timing;

constexpr int kDialogSteps = 1000;
} // namespace

void WorkProgress::Advance(std::size_t units) {
    done_ += units;
    ThrowIfCancelled();
}

void WorkProgress::ThrowIfCancelled() const {
    if (Cancelled()) {
        throw EAbort();
    }
}

void WorkProgress::PassPointOfNoReturn(const QString& whenTooLate) {
    whenTooLate_ = whenTooLate;
    Stage running = Stage::Running;
    if (!stage_.compare_exchange_strong(running, Stage::PastReturn) &&
        running == Stage::Cancelled) {
        throw EAbort();
    }
}

void WorkProgress::Cancel() {
    Stage stage = Stage::Running;
    if (!stage_.compare_exchange_strong(stage, Stage::Cancelled) && stage == Stage::PastReturn) {
        stage_ = Stage::CancelRefused;
    }
}

QString WorkProgress::TooLateToCancel() const {
    return stage_ == Stage::CancelRefused ? whenTooLate_ : QString();
}

LongWork::LongWork(const LongWorkTiming& timing)
    : timing_(timing)
    , started_(std::chrono::steady_clock::now())
    , outer_(Commands().innermostWork) {
    Commands().innermostWork = this;
}

LongWork::~LongWork() {
    Commands().innermostWork = outer_;
    if (busyCursor_) {
        QApplication::restoreOverrideCursor();
    }
}

LongWorkTiming LongWork::Timing() {
    return timing;
}

void LongWork::SetTiming(const LongWorkTiming& newTiming) {
    timing = newTiming;
}

bool LongWork::StepRunning() {
    return Commands().stepRunning;
}

bool LongWork::CancelOffered() {
    const CommandState& state = Commands();
    return state.stepRunning && state.innermostWork != nullptr &&
           state.innermostWork->cancelOffered_ &&
           !state.innermostWork->progress_.PastPointOfNoReturn();
}

void LongWork::CancelCurrent() {
    const CommandState& state = Commands();
    if (state.stepRunning && state.innermostWork != nullptr) {
        state.innermostWork->progress_.Cancel();
    }
}

void LongWork::Run(const QString& label, const std::function<void(WorkProgress&)>& step) {
    LongWork* const innermost = Commands().innermostWork;
    if (innermost != nullptr) {
        innermost->RunStep(label, step);
    } else {
        LongWork own;
        own.RunStep(label, step);
    }
}

void LongWork::WaitFor(const QString& label, const std::function<bool()>& done) {
    LongWork* const innermost = Commands().innermostWork;
    if (innermost == nullptr) {
        LongWork own;
        WaitFor(label, done);
        return;
    }
    WorkProgress& progress = innermost->progress_;
    innermost->WaitUntil(label, [&progress, &done] { return progress.Cancelled() || done(); });
    if (!done()) {
        throw EAbort();
    }
}

void LongWork::RunStep(const QString& label, const std::function<void(WorkProgress&)>& step) {
    std::exception_ptr error;
    std::atomic<bool> finished{false};
    // Signs of life due already come before the step starts, so a Cancel given at once is
    // always seen by the step.
    ShowSignsOfLife(label);
    std::thread worker([&] {
        try {
            progress_.ThrowIfCancelled();
            step(progress_);
        } catch (...) {
            error = std::current_exception();
        }
        finished = true;
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection); // wakes the loop
    });
    WaitUntil(label, [&finished] { return finished.load(); });
    worker.join();
    if (progress_.Cancelled()) {
        throw EAbort();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// The window is painted meanwhile. Until the dialog is up, the user's input waits where the
// system keeps it; the tick keeps the signs of life and the bar going.
void LongWork::WaitUntil(const QString& label, const std::function<bool()>& done) {
    Commands().stepRunning = true;
    QTimer tick;
    tick.start(50);
    ShowSignsOfLife(label);
    while (!done()) {
        if (dialog_ && !cancelOffered_) {
            // What waited until now was given before the user could see a Cancel, so it is not
            // one: it goes where input goes meanwhile, and only then does Escape cancel.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            cancelOffered_ = true;
        }
        const auto flags = dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
        ShowSignsOfLife(label);
    }
    Commands().stepRunning = false;
}

void LongWork::ShowSignsOfLife(const QString& label) {
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    if (!busyCursor_ && elapsed >= timing_.busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyCursor_ = true;
    }
    if (!dialog_ && elapsed >= timing_.progressDialog) {
        // Shown over the window the command came from, and freed by this command's end, long
        // before that window can go.
        dialog_ = std::make_unique<QProgressDialog>(QApplication::activeWindow());
        dialog_->setWindowTitle(QCoreApplication::applicationName());
        dialog_->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { progress_.Cancel(); });
        if (busyCursor_) {
            // The dialog's Cancel can be clicked: not a cursor that says nothing can.
            QApplication::changeOverrideCursor(Qt::BusyCursor);
        }
        dialog_->show();
    }
    if (dialog_ && progress_.PastPointOfNoReturn() && !cancelWithdrawn_) {
        dialog_->setCancelButton(nullptr);
        cancelWithdrawn_ = true;
    }
    if (dialog_) {
        const std::size_t total = progress_.Total();
        const std::size_t done = std::min(progress_.Done(), total);
        dialog_->setLabelText(label);
        // Without a known total the bar only says that work goes on.
        dialog_->setMaximum(total == 0 ? 0 : kDialogSteps);
        dialog_->setValue(total == 0 ? 0 : static_cast<int>(done * kDialogSteps / total));
    }
}
