#pragma once

#include "CharacterRefusal.h"
#include "Composition.h"
#include "ContextMenu.h"
#include "InputGate.h"
#include "scintilla/EditsTold.h"
#include "scintilla/HistorySteps.h"
#include "scintilla/IdleWrapping.h"
#include "screenreader/EditorAccessible.h"

#include <Qsci/qsciscintilla.h>
#include <functional>
#include <utility>
#include <vector>

// The Scintilla control as the editor needs it: its input led past the pieces that judge it
// (the window's context menu, the gate that waits for wrapping, the refusal of characters the
// text cannot hold, input methods' text, the undo steps made outside Scintilla), one way in for
// pasted, dropped and middle-clicked text, and the text's bytes lent to be changed in place.
class ScintillaEditor : public QsciScintilla, public OutsideAccess {
public:
    explicit ScintillaEditor(QWidget* parent);
    void SetContextMenu(QMenu* menu) { contextMenu_.Set(menu); }
    // Raises Exception when the text cannot hold what is on the clipboard.
    void paste() override;
    void ReplaceFromOutside(long start, long end, const QString& text) override;
    // What the user asks for by a key or a click runs through `run`, which reports its errors.
    void SetRunUserCommand(std::function<void(const std::function<void()>& command)> run) {
        runUserCommand_ = std::move(run);
    }

    void SetWaitForWrapping(std::function<bool()> wait) { inputGate_.SetWait(std::move(wait)); }
    bool WrappingPending() const { return idleWrapping_.Pending(); }

    CharacterRefusal& Refusal() { return refusal_; }
    // These characters are drawn as the value of the byte each stands for ("x81") in place of a
    // glyph, those before no longer.
    void ShowAsByteValues(const std::vector<std::pair<char32_t, unsigned char>>& characters);

    EditsTold& Edits() const { return *edits_; }
    HistorySteps& OwnHistorySteps() const { return *historySteps_; }

    // The text's bytes, to be changed where they are, on any thread, length and line breaks
    // kept, until ReturnBytes: meanwhile nothing of the window reads them. Nothing but the bytes
    // is told of the change until ShowChangedBytes.
    char* LendBytes();
    void ReturnBytes();
    bool BytesLent() const override { return bytesLent_; }
    // Lays out and shows again what changed in place, and announces the new text.
    void ShowChangedBytes();
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    void undo() override;
    void redo() override;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RunUserCommand(const std::function<void()>& command);

    ContextMenu contextMenu_;
    IdleWrapping idleWrapping_;
    InputGate inputGate_;
    CharacterRefusal refusal_;
    Composition composition_;
    EditsTold* edits_;
    HistorySteps* historySteps_;
    std::function<void(const std::function<void()>& command)> runUserCommand_;
    bool bytesLent_ = false;
    std::vector<QByteArray> shownAsByteValues_;
};
