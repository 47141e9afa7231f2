#include "SelectionWithFocus.h"

#include <QEvent>
#include <Qsci/qsciscintillabase.h>

SelectionWithFocus::SelectionWithFocus(QsciScintillaBase& editor)
    : QObject(&editor) {
    editor.installEventFilter(this);
}

// Seen before the editor's own handling of the focus. While the editor is being destroyed it is
// a mere widget, whose focus leaves too; Scintilla is gone by then.
bool SelectionWithFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QsciScintillaBase*>(watched);
    if (editor != nullptr &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        editor->SendScintilla(QsciScintillaBase::SCI_HIDESELECTION,
                              static_cast<unsigned long>(event->type() == QEvent::FocusOut));
    }
    return false;
}
