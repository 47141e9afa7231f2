#pragma once

#include "Description.h"

class QWidget;

// Font.Name, Font.Height (negative: character height in pixels) or Font.Style.
void SetFontProperty(QWidget& widget, const DescriptionProperty& property);
