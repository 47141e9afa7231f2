/*
 * Keeps windows within the usable part of a screen. The arithmetic is done on the outer frame, and
 * FitOnceFramed repeats the fit when the real frame becomes known.
 */
#include "ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect FitOnScreen(const QRect& frame, const QRect& available) {
    // Shrinking first keeps the clamps' upper bounds from falling below the lower. In an area of
    // 1920 by 1040 at 0, 0, a 400 by 300 frame at 1800, 900 moves to 1520, 740.
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(),
                                available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(),
                               available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

bool SystemPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool FitsOnScreen(const QSize& size, const QRect& available) {
    return size.width() <= available.width() && size.height() <= available.height();
}

void FitWindowOnScreen(QWidget& window, const QRect& available) {
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitOnScreen(frame, available);
    if (fitted != frame) {
        // resize() takes the size without the frame, so only the excess is subtracted from it.
        window.resize(window.size() - (frame.size() - fitted.size()));
        window.move(fitted.topLeft());
    }
}

FitOnceFramed::FitOnceFramed(QWidget& window)
    : QObject(&window)
    , window_(window) {
    window.installEventFilter(this);
}

// The frame arrives with one of these, after the window shows; without a frame there is nothing
// to fit again.
bool FitOnceFramed::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose) {
        return false;
    }
    const QWindow* handle = window_.windowHandle();
    if (handle != nullptr && !handle->frameMargins().isNull()) {
        // Removed before fitting, whose own move and resize would otherwise come back here.
        window_.removeEventFilter(this);
        FitWindowOnScreen(window_, window_.screen()->availableGeometry());
        // Not deleted at once, since its own method is still running.
        deleteLater();
    }
    return false;
}
