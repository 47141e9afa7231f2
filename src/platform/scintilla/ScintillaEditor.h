#pragma once

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>

// The Scintilla control as the editor needs it: the window's own context menu in place of
// Scintilla's, from the mouse, the Menu key or Shift+F10, the selection shown only while the
// control has the focus, and nothing typed or pasted into text shown one character per byte turned
// into a stand-in character.
class ScintillaEditor : public QsciScintilla {
public:
    explicit ScintillaEditor(QWidget* parent);
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
    void paste() override;
    // Scintilla keeps its text as it was when memory runs out during an edit and only notes it
    // in its status; this raises std::bad_alloc for such a note, clearing it.
    void RaiseOnMemoryFailure();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint CaretPoint() const;
    // Inserts text the one-byte-per-character mode cannot hold as its UTF-8 bytes; returns
    // false for text it can hold, which Scintilla inserts itself.
    bool InsertBeyondOneByte(const QString& text);

    QPointer<QMenu> contextMenu_;
};
