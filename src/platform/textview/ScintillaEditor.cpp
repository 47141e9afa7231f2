#include "ScintillaEditor.h"

#include "InputMethodAnswers.h"
#include "scintilla/DocumentCharacters.h"
#include "scintilla/ScrollWidthAhead.h"
#include "scintilla/SelectionWithFocus.h"
#include "screenreader/AccessibleNotices.h"
#include "screenreader/ShortcutKeysHeard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent)
    , contextMenu_(*this)
    , idleWrapping_(*this)
    , inputGate_(*this, idleWrapping_)
    , refusal_(*this)
    , composition_(*this,
                   [this](QInputMethodEvent* event) { QsciScintilla::inputMethodEvent(event); })
    , edits_(new EditsTold(*this))           // owned by the editor
    , historySteps_(new HistorySteps(*this)) // owned by the editor
{
    // The only notices of changes asked for: those before an insertion or a deletion (the edits
    // told, which the document and the accessible text follow), and the undo steps made outside
    // Scintilla. Scintilla's notice
    // after an insertion would have QScintilla tell assistive technology of it, counting
    // characters from the start of the text.
    SendScintilla(
        SCI_SETMODEVENTMASK,
        static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    EditorAccessible::Serve(*this);
    new AccessibleNotices(*this, *this, *edits_); // owned by the editor
    new ShortcutKeysHeard(*this);                 // owned by the editor
    new ScrollWidthAhead(*this);                  // owned by the editor
    new SelectionWithFocus(*this);                // owned by the editor
    standardCommands()
        ->find(QsciCommand::Redo)
        ->setAlternateKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
}

void ScintillaEditor::contextMenuEvent(QContextMenuEvent* event) {
    contextMenu_.PopupAt(event->globalPos());
    event->accept();
}

void ScintillaEditor::keyPressEvent(QKeyEvent* event) {
    if (contextMenu_.PopupForKey(*event) || !inputGate_.LetsThrough(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        RunUserCommand([this] { paste(); });
        event->accept();
        return;
    }
    if (!refusal_.CanHold(event->text())) {
        RunUserCommand([this, text = event->text()] { refusal_.RequireHoldable(text); });
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
    historySteps_->PerformNoted();
}

void ScintillaEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (refusal_.CanHold(event->commitString())) {
        composition_.Take(*event);
        return;
    }
    composition_.End();
    RunUserCommand([this, text = event->commitString()] { refusal_.RequireHoldable(text); });
    event->accept();
}

void ScintillaEditor::mousePressEvent(QMouseEvent* event) {
    const QClipboard& clipboard = *QApplication::clipboard();
    const bool pastesSelection =
        event->button() == Qt::MiddleButton && clipboard.supportsSelection();
    if (pastesSelection && !refusal_.CanHold(clipboard.text(QClipboard::Selection))) {
        RunUserCommand([this, &clipboard] {
            refusal_.RequireHoldable(clipboard.text(QClipboard::Selection));
        });
        event->accept();
    } else if (inputGate_.LetsThrough(nullptr)) {
        QsciScintilla::mousePressEvent(event);
    } else {
        event->accept();
    }
}

// A drag the text cannot hold is shown as refused while it is over the control.
bool ScintillaEditor::canInsertFromMimeData(const QMimeData* source) const {
    return QsciScintilla::canInsertFromMimeData(source) && refusal_.CanHold(source->text());
}

// Scintilla's own paste, behind every paste key, the middle click and a drop alike, converts
// the characters to the document's bytes and the line breaks to the document's.
void ScintillaEditor::paste() {
    refusal_.RequireHoldable(QApplication::clipboard()->text());
    QsciScintilla::paste();
}

void ScintillaEditor::ReplaceFromOutside(long start, long end, const QString& text) {
    if (!refusal_.CanHold(text)) {
        RunUserCommand([this, text] { refusal_.RequireHoldable(text); });
        return;
    }
    const QByteArray bytes = BytesOf(*this, text);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), end);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
}

void ScintillaEditor::RunUserCommand(const std::function<void()>& command) {
    if (runUserCommand_) {
        runUserCommand_(command);
    } else {
        command();
    }
}

// The document's buffer is plain memory of ours to write; its line index and character counts
// stay true as long as the borrower keeps the text's shape. Painting, the idle wrapping and
// assistive technology would read the bytes on the window's thread while they are written.
char* ScintillaEditor::LendBytes() {
    edits_->TellPending();
    auto* bytes = static_cast<char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    setUpdatesEnabled(false);
    idleWrapping_.Pause();
    bytesLent_ = true;
    return bytes;
}

void ScintillaEditor::ReturnBytes() {
    bytesLent_ = false;
    idleWrapping_.Resume();
    setUpdatesEnabled(true);
}

// An input method asks for the text around the caret, which it may do at any focus change.
QVariant ScintillaEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    return bytesLent_ ? QWidget::inputMethodQuery(query) : AnswerInputMethod(*this, query);
}

void ScintillaEditor::ShowChangedBytes() {
    // Any style setting drops every line's layout and wraps the lines again while idle, which
    // changed glyphs need; setting one to the value it has changes nothing else.
    SendScintilla(SCI_STYLESETCHANGEABLE, STYLE_DEFAULT,
                  SendScintilla(SCI_STYLEGETCHANGEABLE, STYLE_DEFAULT));
    AccessibleNotices::AnnounceSubstitution(*this);
}

void ScintillaEditor::undo() {
    QsciScintilla::undo();
    historySteps_->PerformNoted();
}

void ScintillaEditor::redo() {
    QsciScintilla::redo();
    historySteps_->PerformNoted();
}

void ScintillaEditor::ShowAsByteValues(
    const std::vector<std::pair<char32_t, unsigned char>>& characters) {
    for (const QByteArray& character : shownAsByteValues_) {
        SendScintilla(SCI_CLEARREPRESENTATION, character.constData(),
                      static_cast<const char*>(nullptr));
    }
    shownAsByteValues_.clear();
    for (const auto& [c, byte] : characters) {
        const QByteArray character = QString::fromUcs4(&c, 1).toUtf8();
        const QByteArray value = "x" + QByteArray::number(byte, 16).toUpper();
        SendScintilla(SCI_SETREPRESENTATION, character.constData(), value.constData());
        shownAsByteValues_.push_back(character);
    }
}
