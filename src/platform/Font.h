#pragma once

#include "Description.h"

class QWidget;

// Font.Name, Font.Height (negative: character height in pixels) and Font.Style; returns
// false for any other property.
bool ApplyFontProperty(QWidget& widget, const DescriptionProperty& property);
