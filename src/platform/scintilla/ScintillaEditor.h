#pragma once

#include "IdleWrapping.h"

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <optional>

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

    // Scintilla wraps lines while the program is idle, from the top of the text. A caret moved
    // past what is wrapped so far makes it wrap all the rest at once, which on a big text
    // freezes the window for seconds or minutes. Until the rest is wrapped, a click, or a key
    // that may take the caret beyond the first screen, first waits through `wait`; it returns
    // false when the user gave up waiting, and the click or key is dropped.
    void SetWaitForWrapping(std::function<bool()> wait) { waitForWrapping_ = std::move(wait); }
    bool WrappingPending() const { return idleWrapping_.Pending(); }

    // The text's bytes, to be changed where they are, length and line breaks kept: nothing
    // but the bytes is told of it until ShowChangedBytes. Valid until the next edit.
    char* BytesToChangeInPlace();
    // Lays out and shows again what changed in place, and announces the new text.
    void ShowChangedBytes();

    // A change made in place becomes a step of the undo history by its caller's token. When
    // undo or redo reaches it, `perform` carries it out (undo tells which way); when that
    // returns false, the history goes back to where it was.
    void AddOwnHistoryStep(int token);
    void SetPerformOwnHistoryStep(std::function<bool(int token, bool undo)> perform) {
        performOwnStep_ = std::move(perform);
    }
    void undo() override;
    void redo() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPoint CaretPoint() const;
    // Inserts text the one-byte-per-character mode cannot hold as its UTF-8 bytes; returns
    // false for text it can hold, which Scintilla inserts itself.
    bool InsertBeyondOneByte(const QString& text);

    bool CaughtUpWithWrapping(const QKeyEvent* key);
    void NoteOwnHistoryStep(int type, int token);
    void PerformOwnHistoryStep();

    struct OwnStep {
        int token;
        bool undo;
    };

    QPointer<QMenu> contextMenu_;
    IdleWrapping idleWrapping_;
    std::function<bool()> waitForWrapping_;
    std::function<bool(int token, bool undo)> performOwnStep_;
    // Reached by Scintilla's undo or redo, carried out once that is over.
    std::optional<OwnStep> ownStep_;
    bool retracingOwnStep_ = false;
};
