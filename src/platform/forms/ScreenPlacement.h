#pragma once

#include <QRect>

// A window's frame moved and, only where it is larger, shrunk so that it lies wholly within the
// screen's available area.
QRect FitOnScreen(const QRect& frame, const QRect& available);
