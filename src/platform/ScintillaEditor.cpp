/*
 * Scintilla is told to show or hide its selection before the base class handles each focus change,
 * and a context menu request is accepted even when there is no menu to show.
 */
#include "ScintillaEditor.h"

#include <QContextMenuEvent>
#include <QMenu>

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent) {}

void ScintillaEditor::contextMenuEvent(QContextMenuEvent* event) {
    // The QPointer becomes null when the menu is destroyed, so a menu that has gone is simply not
    // shown.
    if (contextMenu_ != nullptr) {
        contextMenu_->popup(event->globalPos());
    }
    event->accept();
}

void ScintillaEditor::focusInEvent(QFocusEvent* event) {
    SendScintilla(SCI_HIDESELECTION, 0ul);
    QsciScintilla::focusInEvent(event);
}

void ScintillaEditor::focusOutEvent(QFocusEvent* event) {
    SendScintilla(SCI_HIDESELECTION, 1ul);
    QsciScintilla::focusOutEvent(event);
}
