#include "ScintillaEditor.h"

#include "ShortcutKeysHeard.h"
#include "errors/Exceptions.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <new>

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent)
    , idleWrapping_(*this)
    , edits_(new EditsTold(*this)) // owned by the editor
{
    // The only notices of changes asked for: those before an insertion or a deletion, and our
    // own undo steps. Scintilla's notice after an insertion would have QScintilla tell
    // assistive technology of it, counting characters from the start of the text.
    SendScintilla(
        SCI_SETMODEVENTMASK,
        static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    EditorAccessible::Install(*this);
    new ShortcutKeysHeard(*this); // owned by the editor
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int token, int) {
                NoteOwnHistoryStep(type, token);
            });
    connect(this, &QsciScintillaBase::SCN_PAINTED, this, [this] { KeepScrollWidthAhead(); });
    standardCommands()
        ->find(QsciCommand::Redo)
        ->setAlternateKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
}

// Scintilla widens the horizontal scroll range to the widest line it has drawn, and each
// widening draws the whole view again, twice when it comes during a paint: typing at the end of
// the widest line paid that at every key. Kept half a view ahead, it widens once per half a
// view of typing.
void ScintillaEditor::KeepScrollWidthAhead() {
    const long width = SendScintilla(SCI_GETSCROLLWIDTH);
    if (width != scrollWidthSet_) {
        scrollWidthSet_ = width + viewport()->width() / 2;
        SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(scrollWidthSet_));
    }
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
    if (!CaughtUpWithWrapping(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        RunUserCommand([this] { paste(); });
        event->accept();
        return;
    }
    if (!CanHold(event->text())) {
        RunUserCommand([this, text = event->text()] { RequireHoldable(text); });
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
    PerformOwnHistoryStep();
}

void ScintillaEditor::mousePressEvent(QMouseEvent* event) {
    const QClipboard& clipboard = *QApplication::clipboard();
    const bool pastesSelection =
        event->button() == Qt::MiddleButton && clipboard.supportsSelection();
    if (pastesSelection && !CanHold(clipboard.text(QClipboard::Selection))) {
        RunUserCommand(
            [this, &clipboard] { RequireHoldable(clipboard.text(QClipboard::Selection)); });
        event->accept();
    } else if (CaughtUpWithWrapping(nullptr)) {
        QsciScintilla::mousePressEvent(event);
    } else {
        event->accept();
    }
}

// A drag the text cannot hold is shown as refused while it is over the control.
bool ScintillaEditor::canInsertFromMimeData(const QMimeData* source) const {
    return QsciScintilla::canInsertFromMimeData(source) && CanHold(source->text());
}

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
bool ScintillaEditor::CaughtUpWithWrapping(const QKeyEvent* key) {
    if (!waitForWrapping_ || (key != nullptr && IsModifierOnly(*key)) || !WrappingPending()) {
        return true;
    }
    const long caretLine = SendScintilla(
        SCI_LINEFROMPOSITION, static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    if (key != nullptr && KeepsCaretNear(*key) && caretLine < SendScintilla(SCI_LINESONSCREEN)) {
        return true;
    }
    return waitForWrapping_();
}

// Just below the caret, where a menu opened from the keyboard belongs.
QPoint ScintillaEditor::CaretPoint() const {
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    return {static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0ul, position)),
            static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0ul, position) +
                             SendScintilla(SCI_TEXTHEIGHT, static_cast<unsigned long>(line)))};
}

// Scintilla's own paste, behind every paste key, the middle click and a drop alike, converts
// the characters to the document's bytes and the line breaks to the document's.
void ScintillaEditor::paste() {
    RequireHoldable(QApplication::clipboard()->text());
    QsciScintilla::paste();
}

void ScintillaEditor::ReplaceFromOutside(long start, long end, const QString& text) {
    if (!CanHold(text)) {
        RunUserCommand([this, text] { RequireHoldable(text); });
        return;
    }
    const QByteArray bytes = isUtf8() ? text.toUtf8() : text.toLatin1();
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
    return bytesLent_ ? QWidget::inputMethodQuery(query) : QsciScintilla::inputMethodQuery(query);
}

void ScintillaEditor::ShowChangedBytes() {
    // Any style setting drops every line's layout and wraps the lines again while idle, which
    // changed glyphs need; setting one to the value it has changes nothing else.
    SendScintilla(SCI_STYLESETCHANGEABLE, STYLE_DEFAULT,
                  SendScintilla(SCI_STYLEGETCHANGEABLE, STYLE_DEFAULT));
    EditorAccessible::AnnounceSubstitution(*this);
}

void ScintillaEditor::AddOwnHistoryStep(int token) {
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0l);
}

void ScintillaEditor::undo() {
    QsciScintilla::undo();
    PerformOwnHistoryStep();
}

void ScintillaEditor::redo() {
    QsciScintilla::redo();
    PerformOwnHistoryStep();
}

// Scintilla tells of the step while it is inside its undo; the step's work waits until that
// is over, so that nothing runs inside Scintilla's undo.
void ScintillaEditor::NoteOwnHistoryStep(int type, int token) {
    if ((type & SC_MOD_CONTAINER) != 0 && !retracingOwnStep_) {
        ownStep_ = OwnStep{token, (type & SC_PERFORMED_UNDO) != 0};
    }
}

void ScintillaEditor::PerformOwnHistoryStep() {
    if (!ownStep_) {
        return;
    }
    const OwnStep step = *ownStep_;
    ownStep_.reset();
    if (!performOwnStep_ || !performOwnStep_(step.token, step.undo)) {
        retracingOwnStep_ = true;
        SendScintilla(step.undo ? SCI_REDO : SCI_UNDO);
        retracingOwnStep_ = false;
    }
}

void ScintillaEditor::RaiseOnMemoryFailure() {
    if (SendScintilla(SCI_GETSTATUS) == SC_STATUS_BADALLOC) {
        SendScintilla(SCI_SETSTATUS, SC_STATUS_OK);
        throw std::bad_alloc();
    }
}

QString::const_iterator ScintillaEditor::FirstNotHeld(const QString& text) const {
    return isUtf8()
               ? text.end()
               : std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

bool ScintillaEditor::CanHold(const QString& text) const {
    return FirstNotHeld(text) == text.end();
}

void ScintillaEditor::RequireHoldable(const QString& text) const {
    const auto beyond = FirstNotHeld(text);
    if (beyond == text.end()) {
        return;
    }
    const char32_t c = QStringView(beyond, text.end()).toUcs4().front();
    throw Exception(
        QStringLiteral("This text is not UTF-8, so each of its characters is one byte, and "
                       "\u201c%1\u201d (U+%2) has none; nothing was inserted.")
            .arg(QString::fromUcs4(&c, 1),
                 QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0'))
            .toStdString());
}
