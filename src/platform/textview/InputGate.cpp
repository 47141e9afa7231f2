#include "InputGate.h"

#include "scintilla/IdleWrapping.h"

#include <QKeyEvent>

namespace {
bool IsModifierOnly(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

// Keys that move the caret a line or less, or change the text at it.
bool KeepsCaretNear(const QKeyEvent& key) {
    if ((key.modifiers() & Qt::ControlModifier) != 0) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        return !key.text().isEmpty();
    }
}
} // namespace

// The first screen is wrapped as soon as it is painted, and the idle wrapping goes on from
// there; a key that keeps the caret near within that screen cannot reach the rest.
bool InputGate::LetsThrough(const QKeyEvent* key) {
    if (!wait_ || (key != nullptr && IsModifierOnly(*key)) || !wrapping_.Pending()) {
        return true;
    }
    using Base = QsciScintillaBase;
    const long caretLine = editor_.SendScintilla(
        Base::SCI_LINEFROMPOSITION,
        static_cast<unsigned long>(editor_.SendScintilla(Base::SCI_GETCURRENTPOS)));
    if (key != nullptr && KeepsCaretNear(*key) &&
        caretLine < editor_.SendScintilla(Base::SCI_LINESONSCREEN)) {
        return true;
    }
    return wait_();
}
