#pragma once

#include <QIcon>
#include <QString>

// An icon from an SVG whose dark ink (#1b1b1b, #333 and #555) is drawn in the palette's button text
// colour at the time it is drawn, so it stays visible on light and dark palettes alike; its
// other colours stay as they are. Where Qt has no SVG reader (the Windows build), drawings of the
// SVG made beforehand stand in for it, their ink's pixels given the colour. Raises nothing: a
// picture that cannot be read draws nothing.
QIcon InkedIcon(const QString& svgPath);
