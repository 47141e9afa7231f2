#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// A window's frame moved and, only where it is larger, shrunk so that it lies wholly within the
// screen's available area.
QRect FitOnScreen(const QRect& frame, const QRect& available);

// Whether the system places windows itself (Wayland): a program learns neither where its window
// lies nor what the desktop's panels take, which Qt's available area then does not leave out. A
// window maximized there gets the area the panels leave.
bool SystemPlacesWindows();
bool FitsOnScreen(const QSize& size, const QRect& available);

// Moves and, where it must, shrinks a top-level window so that its frame lies within an area.
void FitWindowOnScreen(QWidget& window, const QRect& available);

// The frame a window manager or a decoration adds is known only once the window shows, so a
// window fitted before by its client area alone may reach past the screen's edge by that frame.
// This fits the window again, once, as soon as its frame is known. Owned by the window.
class FitOnceFramed : public QObject {
public:
    explicit FitOnceFramed(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};
