#pragma once

#include "EditorAccessible.h"
#include "EditsTold.h"
#include "IdleWrapping.h"

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <optional>

// The Scintilla control as the editor needs it: the window's own context menu in place of
// Scintilla's, from the mouse, the Menu key or Shift+F10, the selection shown only while the
// control has the focus, and one way in for pasted, dropped and middle-clicked text. Text shown
// one character per byte holds the characters up to U+00FF as their bytes; text with any other
// is refused whole, typed or pasted, with a message, never turned into stand-in characters.
class ScintillaEditor : public QsciScintilla, public OutsideAccess {
public:
    explicit ScintillaEditor(QWidget* parent);
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
    // Raises Exception when the text cannot hold what is on the clipboard.
    void paste() override;
    void ReplaceFromOutside(long start, long end, const QString& text) override;
    // What the user asks for by a key or a click runs through `run`, which reports its errors.
    void SetRunUserCommand(std::function<void(const std::function<void()>& command)> run) {
        runUserCommand_ = std::move(run);
    }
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

    EditsTold& Edits() const { return *edits_; }

    // The text's bytes, to be changed where they are, on any thread, length and line breaks
    // kept, until ReturnBytes: meanwhile nothing of the window reads them. Nothing but the bytes
    // is told of the change until ShowChangedBytes.
    char* LendBytes();
    void ReturnBytes();
    bool BytesLent() const override { return bytesLent_; }
    // Lays out and shows again what changed in place, and announces the new text.
    void ShowChangedBytes();
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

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
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPoint CaretPoint() const;
    // The first character the text cannot hold, or the end.
    QString::const_iterator FirstNotHeld(const QString& text) const;
    bool CanHold(const QString& text) const;
    // Raises Exception, saying why, when the text cannot hold these characters.
    void RequireHoldable(const QString& text) const;
    void RunUserCommand(const std::function<void()>& command);

    bool CaughtUpWithWrapping(const QKeyEvent* key);
    void KeepScrollWidthAhead();
    void NoteOwnHistoryStep(int type, int token);
    void PerformOwnHistoryStep();

    struct OwnStep {
        int token;
        bool undo;
    };

    QPointer<QMenu> contextMenu_;
    IdleWrapping idleWrapping_;
    EditsTold* edits_;
    std::function<bool()> waitForWrapping_;
    std::function<void(const std::function<void()>& command)> runUserCommand_;
    std::function<bool(int token, bool undo)> performOwnStep_;
    // Reached by Scintilla's undo or redo, carried out once that is over.
    std::optional<OwnStep> ownStep_;
    bool retracingOwnStep_ = false;
    long scrollWidthSet_ = 0;
    bool bytesLent_ = false;
};
