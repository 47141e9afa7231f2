#pragma once

#include <QKeySequence>
#include <optional>

// A stored shortcut: the virtual-key code in the low byte, plus 0x2000 for Shift, 0x4000 for
// Ctrl and 0x8000 for Alt. Letter and digit keys only; none for any other.
std::optional<QKeySequence> KeySequenceFromShortCut(int shortCut);
