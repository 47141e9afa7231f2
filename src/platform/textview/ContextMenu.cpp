/*
 * Opens the menu that was set, at a given screen point or, for the keys that ask for it, under the
 * caret.
 */
#include "ContextMenu.h"

#include <QKeyEvent>
#include <Qsci/qsciscintillabase.h>

void ContextMenu::PopupAt(const QPoint& globalPosition) {
    if (menu_ != nullptr) {
        menu_->popup(globalPosition);
    }
}

bool ContextMenu::PopupForKey(const QKeyEvent& key) {
    const bool menuKey = key.key() == Qt::Key_Menu ||
                         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    // Without a menu the key is reported as not taken, so the caller can handle it as an ordinary
    // key.
    if (!menuKey || menu_ == nullptr) {
        return false;
    }
    PopupAt(editor_.viewport()->mapToGlobal(CaretPoint()));
    return true;
}

// In the viewport's coordinates; the line's height is added so that the point falls below the
// caret's line.
QPoint ContextMenu::CaretPoint() const {
    using Base = QsciScintillaBase;
    const long position = editor_.SendScintilla(Base::SCI_GETCURRENTPOS);
    const long line =
        editor_.SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    return {static_cast<int>(editor_.SendScintilla(Base::SCI_POINTXFROMPOSITION, 0ul, position)),
            static_cast<int>(
                editor_.SendScintilla(Base::SCI_POINTYFROMPOSITION, 0ul, position) +
                editor_.SendScintilla(Base::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)))};
}
