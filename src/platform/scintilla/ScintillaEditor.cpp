#include "ScintillaEditor.h"

#include "EditorAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <algorithm>
#include <new>

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent) {
    EditorAccessible::Install(*this);
}

void ScintillaEditor::contextMenuEvent(QContextMenuEvent* event) {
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

void ScintillaEditor::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && contextMenu_ != nullptr) {
        contextMenu_->popup(viewport()->mapToGlobal(CaretPoint()));
        event->accept();
        return;
    }
    if (!event->text().isEmpty() && InsertBeyondOneByte(event->text())) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

// Just below the caret, where a menu opened from the keyboard belongs.
QPoint ScintillaEditor::CaretPoint() const {
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    return {static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0ul, position)),
            static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0ul, position) +
                             SendScintilla(SCI_TEXTHEIGHT, static_cast<unsigned long>(line)))};
}

void ScintillaEditor::paste() {
    if (!InsertBeyondOneByte(QApplication::clipboard()->text())) {
        QsciScintilla::paste();
    }
}

void ScintillaEditor::RaiseOnMemoryFailure() {
    if (SendScintilla(SCI_GETSTATUS) == SC_STATUS_BADALLOC) {
        SendScintilla(SCI_SETSTATUS, SC_STATUS_OK);
        throw std::bad_alloc();
    }
}

bool ScintillaEditor::InsertBeyondOneByte(const QString& text) {
    const bool fitsOneByte =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (isUtf8() || isReadOnly() || fitsOneByte) {
        return false;
    }
    // Line breaks as the document keeps them, like Scintilla's own paste.
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    normalised.replace('\n', QStringLiteral("\r\n"));
    const QByteArray bytes = normalised.toUtf8();
    SendScintilla(SCI_REPLACESEL, bytes.constData());
    return true;
}
