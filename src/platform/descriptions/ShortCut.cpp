/*
 * Turns a stored shortcut number into a Qt key sequence, key byte first and then modifier bits:
 * 0x4053 is 0x4000 plus 0x53 ('S'), so Ctrl+S.
 */
#include "ShortCut.h"

std::optional<QKeySequence> KeySequenceFromShortCut(int shortCut) {
    const int virtualKey = shortCut & 0xFF;
    // Letter and digit keys have the same codes in both worlds.
    const bool letterOrDigit =
        (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9');
    // Zero ends here, and so does 0x70 (F1), whose code is 'p' in ASCII.
    if (!letterOrDigit) {
        return std::nullopt;
    }
    Qt::KeyboardModifiers modifiers;
    if (shortCut & 0x2000) {
        modifiers |= Qt::ShiftModifier;
    }
    if (shortCut & 0x4000) {
        modifiers |= Qt::ControlModifier;
    }
    if (shortCut & 0x8000) {
        modifiers |= Qt::AltModifier;
    }
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(virtualKey)));
}
