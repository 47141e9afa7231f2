#include "runtime/LongWork.h"

#include "runtime/Guarded.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

void WaitFor(const std::atomic<bool>& flag) {
    while (!flag) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A step that cannot be stopped past some point (a file put in place) takes a Cancel before it
// and ends cancelled; a Cancel after it is refused, the dialog offers none by then, the step
// ends as it would have, and the status bar says the Cancel came too late.
TEST(LongWork, ACancelPastThePointOfNoReturnIsRefusedAndSaidTooLate) {
    LongWork::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    QMainWindow window;
    QStatusBar& bar = *window.statusBar();
    SetStatusReport([&bar](const QString& message) { bar.showMessage(message); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const bool beforeThePoint : {true, false}) {
        SCOPED_TRACE(beforeThePoint ? "cancelled before the point" : "cancelled past it");
        bar.clearMessage();
        std::atomic<bool> past{false};
        std::atomic<bool> cancelled{false};
        bool offeredPast = true;
        bool reachedTheEnd = false;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (!LongWork::StepRunning() || cancelled || (!beforeThePoint && !past)) {
                return;
            }
            if (past) {
                offeredPast = LongWork::CancelOffered();
            }
            LongWork::CancelCurrent();
            cancelled = true;
        });
        cancel.start(1);
        Guarded([&] {
            LongWork::Run(QStringLiteral("Working"), [&](WorkProgress& progress) {
                if (beforeThePoint) {
                    WaitFor(cancelled);
                }
                progress.PassPointOfNoReturn(QStringLiteral("Too late to cancel: done."));
                past = true;
                WaitFor(cancelled);
                reachedTheEnd = true;
            });
        });
        EXPECT_EQ(reachedTheEnd, !beforeThePoint);
        EXPECT_EQ(bar.currentMessage(), beforeThePoint
                                            ? QStringLiteral("Cancelled.")
                                            : QStringLiteral("Too late to cancel: done."));
        if (!beforeThePoint) {
            EXPECT_FALSE(offeredPast) << "Cancel offered past the point of no return";
        }
    }
    SetStatusReport({});
    LongWork::SetTiming(LongWorkTiming{});
}

} // namespace
