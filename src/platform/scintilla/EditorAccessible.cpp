#include "EditorAccessible.h"

#include "EditsTold.h"
#include "PointerResults.h"
#include "SpokenNotice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <climits>
#include <mutex>
#include <utility>

namespace {

using Base = QsciScintillaBase;

// Marks the editors this interface serves.
constexpr auto kServed = "quirlpad-accessible-editor";

QAccessibleInterface* MakeEditorAccessible(const QString&, QObject* object) {
    auto* editor = qobject_cast<QsciScintillaBase*>(object);
    auto* outside = dynamic_cast<OutsideAccess*>(object);
    return editor == nullptr || outside == nullptr || !editor->property(kServed).toBool()
               ? nullptr
               : new EditorAccessible(*editor, *outside);
}

// The most a notice of a change carries of its text; beyond, the reader asks for what it needs.
constexpr long kCarried = 1 << 16;

int ClampToInt(long value) {
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Only while assistive technology listens; otherwise nothing is asked or announced.
EditorAccessible* AccessibleOf(QsciScintillaBase& editor) {
    return QAccessible::isActive()
               ? dynamic_cast<EditorAccessible*>(QAccessible::queryAccessibleInterface(&editor))
               : nullptr;
}

// Orca links a change of the text to the last key or button pressed anywhere, and says it
// unasked only when that was a key with Control, a command as it takes it; but the Orca that comes
// with Qt 6.8 and its announcements (48, in Debian 13) names undo and redo alone. Where the focus
// came back to the text since, from a menu, it reads the caret's line anyway.
class ChangeHeardAnyway : public QObject {
public:
    using QObject::QObject;
    static bool Now() {
        return focusSincePress_ || (commandKey_ && !(kHistoryNamedAlone && historyKey_));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            commandKey_ = key->modifiers().testFlag(Qt::ControlModifier);
            historyKey_ = commandKey_ && (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y);
            focusSincePress_ = false;
            break;
        }
        case QEvent::MouseButtonPress:
            commandKey_ = false;
            focusSincePress_ = false;
            break;
        case QEvent::FocusIn:
            focusSincePress_ = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr bool kHistoryNamedAlone = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    static inline bool commandKey_ = false;
    static inline bool historyKey_ = false;
    static inline bool focusSincePress_ = false;
};

} // namespace

EditorAccessible::EditorAccessible(QsciScintillaBase& editor, OutsideAccess& outside)
    : QAccessibleWidget(&editor, QAccessible::EditableText)
    , editor_(editor)
    , outside_(outside) {}

// Qt asks the factories with each class name of the widget, most derived first; ours answers
// for a name that comes before QScintilla's.
void EditorAccessible::Install(QsciScintillaBase& editor, EditsTold& edits) {
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory(MakeEditorAccessible);
        qApp->installEventFilter(new ChangeHeardAnyway(qApp)); // owned by the application
    });
    editor.setProperty(kServed, true);
    edits.Follow([&editor](const TextEdit& edit) {
        if (EditorAccessible* accessible = AccessibleOf(editor)) {
            accessible->AnnounceEdit(edit);
        }
    });
    // After the edits told, which are connected first: an insertion comes before the caret
    // that moved past it.
    QObject::connect(&editor, &Base::SCN_UPDATEUI, &editor, [&editor](int) {
        if (EditorAccessible* accessible = AccessibleOf(editor)) {
            accessible->AnnounceCaret();
        }
    });
}

void EditorAccessible::AnnounceNewText(QsciScintillaBase& editor) {
    EditorAccessible* accessible = AccessibleOf(editor);
    if (accessible == nullptr) {
        return;
    }
    // A text of any size is replaced; the notice carries it only while that stays cheap, and
    // the reader asks for what it needs.
    const long length = accessible->Length();
    QAccessibleTextUpdateEvent update(
        &editor, 0, QString(),
        length <= kCarried ? accessible->Range(0, length, nullptr, nullptr) : QString());
    QAccessible::updateAccessibility(&update);
    accessible->caretOffset_ = -1;
    accessible->AnnounceCaret();
}

// Told of every line, a reader would say the whole text; it is told of the caret's line, the one
// the user wants to hear, and asks for the rest when it needs it.
void EditorAccessible::AnnounceSubstitution(QsciScintillaBase& editor) {
    EditorAccessible* accessible = AccessibleOf(editor);
    if (accessible == nullptr) {
        return;
    }
    const auto line = static_cast<unsigned long>(
        accessible->Send(Base::SCI_LINEFROMPOSITION, accessible->Send(Base::SCI_GETCURRENTPOS)));
    const long start = accessible->Send(Base::SCI_POSITIONFROMLINE, line);
    // Enough bytes for the characters of a line worth saying, whatever their size.
    constexpr long kBytesSaid = 4096;
    const long end =
        std::min(accessible->Send(Base::SCI_GETLINEENDPOSITION, line), start + kBytesSaid);
    int offset = 0;
    int endOffset = 0;
    const QString text = accessible->Range(start, end, &offset, &endOffset);
    // The line keeps its length, so it stands for what it was as well.
    QAccessibleTextUpdateEvent update(&editor, offset, text, text);
    QAccessible::updateAccessibility(&update);
    accessible->caretOffset_ = -1;
    accessible->AnnounceCaret();
    if (!ChangeHeardAnyway::Now()) {
        SayNotice(editor, text);
    }
}

void EditorAccessible::PrepareDocument(QsciScintillaBase& view) {
    if (QAccessible::isActive()) {
        view.SendScintilla(Base::SCI_ALLOCATELINECHARACTERINDEX, Base::SC_LINECHARACTERINDEX_UTF16);
    }
}

// Told of a deletion while its text is still there.
void EditorAccessible::AnnounceEdit(const TextEdit& edit) {
    const auto position = static_cast<long>(edit.position);
    const auto length = static_cast<long>(edit.length);
    if (edit.insertion) {
        QAccessibleTextInsertEvent event(
            &editor_, ClampToInt(OffsetOf(position)),
            length <= kCarried ? Range(position, position + length, nullptr, nullptr) : QString());
        QAccessible::updateAccessibility(&event);
        return;
    }
    int offset = 0;
    int end = 0;
    const QString removed = Range(position, position + length, &offset, &end);
    QAccessibleTextRemoveEvent event(&editor_, offset, removed);
    QAccessible::updateAccessibility(&event);
}

void EditorAccessible::AnnounceCaret() {
    if (outside_.BytesLent()) {
        return;
    }
    const long offset = OffsetOf(Send(Base::SCI_GETCURRENTPOS));
    if (offset != caretOffset_) {
        caretOffset_ = offset;
        QAccessibleTextCursorEvent event(&editor_, ClampToInt(offset));
        QAccessible::updateAccessibility(&event);
    }
}

void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.editable = Send(Base::SCI_GETREADONLY) == 0;
    state.readOnly = !state.editable;
    state.busy = outside_.BytesLent();
    return state;
}

long EditorAccessible::Send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

bool EditorAccessible::Utf8() const {
    return Send(Base::SCI_GETCODEPAGE) == Base::SC_CP_UTF8;
}

// The text's bytes as the view shows them: UTF-8, or one character a byte.
QString EditorAccessible::Decode(const char* bytes, long n) const {
    const auto size = static_cast<qsizetype>(n);
    return Utf8() ? QString::fromUtf8(bytes, size) : QString::fromLatin1(bytes, size);
}

long EditorAccessible::Length() const {
    return Send(Base::SCI_GETLENGTH);
}

// One byte a character unless the text is UTF-8; then the line's first character comes from the
// index, kept for each document from the first question on, and the rest is counted in the line.
long EditorAccessible::OffsetOf(long position) const {
    if (!Utf8()) {
        return position;
    }
    if ((Send(Base::SCI_GETLINECHARACTERINDEX) & Base::SC_LINECHARACTERINDEX_UTF16) == 0) {
        Send(Base::SCI_ALLOCATELINECHARACTERINDEX, Base::SC_LINECHARACTERINDEX_UTF16);
    }
    const auto line = static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position));
    const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line);
    return Send(Base::SCI_INDEXPOSITIONFROMLINE, line, Base::SC_LINECHARACTERINDEX_UTF16) +
           Send(Base::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), position);
}

long EditorAccessible::PositionOf(long offset) const {
    if (!Utf8()) {
        return std::clamp(offset, 0l, Length());
    }
    OffsetOf(0); // the index
    const auto line = static_cast<unsigned long>(
        Send(Base::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(std::max(0l, offset)),
             Base::SC_LINECHARACTERINDEX_UTF16));
    const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line);
    const long lineOffset =
        Send(Base::SCI_INDEXPOSITIONFROMLINE, line, Base::SC_LINECHARACTERINDEX_UTF16);
    const long position = Send(Base::SCI_POSITIONRELATIVECODEUNITS,
                               static_cast<unsigned long>(lineStart), offset - lineOffset);
    // Past the end Scintilla answers 0.
    return position == 0 && offset > lineOffset ? Length() : position;
}

QString EditorAccessible::Range(long start, long end, int* startOffset, int* endOffset) const {
    start = std::clamp(start, 0l, Length());
    end = std::clamp(end, start, Length());
    if (startOffset != nullptr) {
        *startOffset = ClampToInt(OffsetOf(start));
        *endOffset = ClampToInt(OffsetOf(end));
    }
    const auto* bytes = static_cast<const char*>(SendForPointer(
        editor_, Base::SCI_GETRANGEPOINTER, static_cast<std::uintptr_t>(start), end - start));
    if (bytes == nullptr || end == start) {
        return {};
    }
    return Decode(bytes, end - start);
}

bool EditorAccessible::Piece(long position, QAccessible::TextBoundaryType boundaryType, long* start,
                             long* end) const {
    const long length = Length();
    if (position < 0 || position > length) {
        return false;
    }
    const auto line = static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position));
    const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line);
    const long lineEnd = Send(Base::SCI_POSITIONFROMLINE, line + 1);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        *start = position;
        *end = Send(Base::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
        return *end > *start;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Found within the line, so no question looks at more than one line.
        const QString text = Range(lineStart, lineEnd, nullptr, nullptr);
        QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary
                                       ? QTextBoundaryFinder::Word
                                       : QTextBoundaryFinder::Sentence,
                                   text);
        const long inLine = OffsetOf(position) - OffsetOf(lineStart);
        finder.setPosition(static_cast<qsizetype>(inLine));
        const qsizetype from =
            finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        finder.setPosition(static_cast<qsizetype>(inLine));
        const qsizetype to = finder.toNextBoundary();
        if (from < 0 || to < 0) {
            return false;
        }
        const long base = OffsetOf(lineStart);
        *start = PositionOf(base + from);
        *end = PositionOf(base + to);
        return *end > *start;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        *start = lineStart;
        *end = lineEnd;
        return lineEnd > lineStart;
    case QAccessible::NoBoundary:
        *start = 0;
        *end = length;
        return true;
    }
    return false;
}

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const long start = Send(Base::SCI_GETSELECTIONSTART);
    const long end = Send(Base::SCI_GETSELECTIONEND);
    if (selectionIndex != 0 || start == end || outside_.BytesLent()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = ClampToInt(OffsetOf(start));
    *endOffset = ClampToInt(OffsetOf(end));
}

int EditorAccessible::selectionCount() const {
    return outside_.BytesLent()                                                   ? 0
           : Send(Base::SCI_GETSELECTIONSTART) == Send(Base::SCI_GETSELECTIONEND) ? 0
                                                                                  : 1;
}

void EditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex) {
    if (outside_.BytesLent()) {
        return;
    }
    if (selectionIndex == 0) {
        Send(Base::SCI_SETEMPTYSELECTION,
             static_cast<unsigned long>(Send(Base::SCI_GETCURRENTPOS)));
    }
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (outside_.BytesLent()) {
        return;
    }
    if (selectionIndex == 0) {
        Send(Base::SCI_SETSEL, static_cast<unsigned long>(PositionOf(startOffset)),
             PositionOf(endOffset));
    }
}

int EditorAccessible::cursorPosition() const {
    if (outside_.BytesLent()) {
        return 0;
    }
    return ClampToInt(OffsetOf(Send(Base::SCI_GETCURRENTPOS)));
}

void EditorAccessible::setCursorPosition(int position) {
    if (outside_.BytesLent()) {
        return;
    }
    Send(Base::SCI_GOTOPOS, static_cast<unsigned long>(PositionOf(position)));
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
    if (outside_.BytesLent()) {
        return {};
    }
    return Range(PositionOf(startOffset), PositionOf(endOffset), nullptr, nullptr);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (outside_.BytesLent()) {
        return {};
    }
    long start = 0;
    long end = 0;
    if (!Piece(PositionOf(offset), boundaryType, &start, &end) || start == 0 ||
        !Piece(Send(Base::SCI_POSITIONBEFORE, static_cast<unsigned long>(start)), boundaryType,
               &start, &end)) {
        return {};
    }
    return Range(start, end, startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (outside_.BytesLent()) {
        return {};
    }
    long start = 0;
    long end = 0;
    if (!Piece(PositionOf(offset), boundaryType, &start, &end) || end >= Length() ||
        !Piece(end, boundaryType, &start, &end)) {
        return {};
    }
    return Range(start, end, startOffset, endOffset);
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (outside_.BytesLent()) {
        return {};
    }
    long start = 0;
    long end = 0;
    if (!Piece(PositionOf(offset), boundaryType, &start, &end)) {
        return {};
    }
    return Range(start, end, startOffset, endOffset);
}

int EditorAccessible::characterCount() const {
    if (outside_.BytesLent()) {
        return 0;
    }
    return ClampToInt(OffsetOf(Length()));
}

QRect EditorAccessible::characterRect(int offset) const {
    if (outside_.BytesLent()) {
        return {};
    }
    const auto position = static_cast<unsigned long>(PositionOf(offset));
    const long x = Send(Base::SCI_POINTXFROMPOSITION, 0, static_cast<long>(position));
    const long y = Send(Base::SCI_POINTYFROMPOSITION, 0, static_cast<long>(position));
    const long next = Send(Base::SCI_POSITIONAFTER, position);
    const long nextX = Send(Base::SCI_POINTXFROMPOSITION, 0, next);
    const long height =
        Send(Base::SCI_TEXTHEIGHT,
             static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position)));
    const QPoint topLeft = editor_.viewport()->mapToGlobal(QPoint(ClampToInt(x), ClampToInt(y)));
    return {topLeft, QSize(std::max(1, ClampToInt(nextX - x)), ClampToInt(height))};
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    if (outside_.BytesLent()) {
        return -1;
    }
    const QPoint local = editor_.viewport()->mapFromGlobal(point);
    const long position = Send(Base::SCI_CHARPOSITIONFROMPOINTCLOSE,
                               static_cast<unsigned long>(local.x()), local.y());
    return position < 0 ? -1 : ClampToInt(OffsetOf(position));
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    if (outside_.BytesLent()) {
        return;
    }
    Send(Base::SCI_SCROLLRANGE, static_cast<unsigned long>(PositionOf(endIndex)),
         PositionOf(startIndex));
}

// The whole text is one run: it is all drawn alike. A reader builds what it speaks from the
// runs, so a run must hold the character at the offset.
QString EditorAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void EditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditorAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (outside_.BytesLent()) {
        return;
    }
    outside_.ReplaceFromOutside(PositionOf(startOffset), PositionOf(endOffset), text);
}
