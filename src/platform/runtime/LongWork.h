#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class QProgressDialog;

// How far a step of long work has come, told by the thread doing it.
class WorkProgress {
public:
    void SetTotal(std::size_t units) { total_ = units; }
    std::size_t Total() const { return total_; }
    std::size_t Done() const { return done_; }
    // Raises EAbort once the user has cancelled, so the step stops where it is.
    void Advance(std::size_t units);
    void ThrowIfCancelled() const;
    // From here the step cannot be stopped (a file is being put in place): raises EAbort if the
    // user cancelled before. A Cancel after it is refused, the dialog offers none, and the
    // status bar says `whenTooLate` if the user asked for one all the same.
    void PassPointOfNoReturn(const QString& whenTooLate);
    void Cancel();
    bool Cancelled() const { return stage_ == Stage::Cancelled; }
    bool PastPointOfNoReturn() const { return stage_ >= Stage::PastReturn; }
    // What to say of a Cancel that came too late, or nothing.
    QString TooLateToCancel() const;

private:
    enum class Stage { Running, Cancelled, PastReturn, CancelRefused };

    std::atomic<std::size_t> total_{0};
    std::atomic<std::size_t> done_{0};
    std::atomic<Stage> stage_{Stage::Running};
    // Written before the stage passes the point, read after.
    QString whenTooLate_;
};

// When a command's signs of life appear; a test may bring them forward.
struct LongWorkTiming {
    std::chrono::milliseconds busyCursor{500};
    std::chrono::milliseconds progressDialog{1000};
};

// One command's long work. Its steps run on a worker thread while the window goes on being
// painted; from half a second a busy cursor shows, from a second a progress dialog with Cancel.
// The dialog leaves the keyboard with the window, so that what the user types meanwhile is held
// for later (see TypeAhead). Work shorter than that shows nothing. Only the dialog offers to
// cancel: input given before it showed is held like any other, an Escape too.
//
// Every command runs within one (the handlers' guard makes it), so all its steps share one
// clock and one dialog; a step outside any command makes one of its own.
class LongWork {
public:
    explicit LongWork(const LongWorkTiming& timing = Timing());
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Runs the step on a worker thread and returns once it is done. Raises what the step
    // raised, or EAbort when the user cancelled, even if the step got to its end meanwhile:
    // what the caller does with the result after that is not wanted any more.
    static void Run(const QString& label, const std::function<void(WorkProgress&)>& step);

    // Waits, with the same signs of life, for work the event loop does (Scintilla's idle work,
    // say) until `done` says it is over. Raises EAbort when the user cancelled first.
    static void WaitFor(const QString& label, const std::function<bool()>& done);

    // Whether a step is under way; while it is, the handlers' guard starts nothing else.
    static bool StepRunning();
    // Whether a step is under way whose dialog offers Cancel.
    static bool CancelOffered();
    // What the dialog's Cancel does, for the step under way.
    static void CancelCurrent();
    // Whether the user cancelled this work.
    bool Cancelled() const { return progress_.Cancelled(); }
    // What to say of a Cancel that came once the work could not be stopped, or nothing.
    QString TooLateToCancel() const { return progress_.TooLateToCancel(); }

    static LongWorkTiming Timing();
    static void SetTiming(const LongWorkTiming& timing);

private:
    void RunStep(const QString& label, const std::function<void(WorkProgress&)>& step);
    void WaitUntil(const QString& label, const std::function<bool()>& done);
    void ShowSignsOfLife(const QString& label);

    LongWorkTiming timing_;
    std::chrono::steady_clock::time_point started_;
    LongWork* outer_;
    WorkProgress progress_;
    bool busyCursor_ = false;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelOffered_ = false;
    bool cancelWithdrawn_ = false;
};
