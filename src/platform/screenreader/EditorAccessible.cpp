/*
 * Answers Qt's accessibility calls for an editor marked by Serve. Offsets coming in are made byte
 * positions by text_, the matching Scintilla message is sent, and positions going out are made
 * offsets again. Edits do not go to Scintilla from here but to OutsideAccess, which may refuse
 * them. Calls that read the text, move the caret or edit first ask BytesLent, and while it is true
 * they give an empty answer or do nothing.
 */
#include "EditorAccessible.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <climits>
#include <mutex>

namespace {

using Base = QsciScintillaBase;

// Marks the editors this interface serves.
constexpr auto kServed = "quirlpad-accessible-editor";

// Answers null for an object that is not a marked editor with OutsideAccess, which leaves Qt free
// to ask its other factories.
QAccessibleInterface* MakeEditorAccessible(const QString&, QObject* object) {
    auto* editor = qobject_cast<QsciScintillaBase*>(object);
    auto* outside = dynamic_cast<OutsideAccess*>(object);
    return editor == nullptr || outside == nullptr || !editor->property(kServed).toBool()
               ? nullptr
               : new EditorAccessible(*editor, *outside);
}

// Narrows pixel values without wrapping round.
int ClampToInt(long value) {
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

EditorAccessible::EditorAccessible(QsciScintillaBase& editor, OutsideAccess& outside)
    : QAccessibleWidget(&editor, QAccessible::EditableText)
    , editor_(editor)
    , outside_(outside)
    , text_(editor) {}

// Qt asks the factories with each class name of the widget, most derived first; ours answers
// for a name that comes before QScintilla's.
void EditorAccessible::Serve(QsciScintillaBase& editor) {
    // The factory is installed once for the whole program, while the property marks each editor.
    // Qt keeps an interface it has made for an object, so an editor must be marked before its
    // interface is first asked for.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(MakeEditorAccessible); });
    editor.setProperty(kServed, true);
}

// The caller gets a bare void*, so the cast to the exact base must happen here: each base lies at
// its own address within the object.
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
    // Tells a reader that the empty answers given meanwhile are not the real text.
    state.busy = outside_.BytesLent();
    return state;
}

long EditorAccessible::Send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

// A selection reaching out of the window is read as far as the window goes.
void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const long start = Send(Base::SCI_GETSELECTIONSTART);
    const long end = Send(Base::SCI_GETSELECTIONEND);
    // Only index 0 can name a selection, and a bare caret counts as none, in step with
    // selectionCount.
    if (selectionIndex != 0 || start == end || outside_.BytesLent()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = text_.OffsetOf(start);
    *endOffset = text_.OffsetOf(end);
}

int EditorAccessible::selectionCount() const {
    return outside_.BytesLent()                                                   ? 0
           : Send(Base::SCI_GETSELECTIONSTART) == Send(Base::SCI_GETSELECTIONEND) ? 0
                                                                                  : 1;
}

void EditorAccessible::addSelection(int startOffset, int endOffset) {
    // There is one selection at most, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex) {
    if (outside_.BytesLent()) {
        return;
    }
    if (selectionIndex == 0) {
        // Drops the selection at the caret, which stays where it is.
        Send(Base::SCI_SETEMPTYSELECTION,
             static_cast<unsigned long>(Send(Base::SCI_GETCURRENTPOS)));
    }
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (outside_.BytesLent()) {
        return;
    }
    if (selectionIndex == 0) {
        // Both ends are found before the caret moves, which may move the window.
        const long start = text_.PositionOf(startOffset);
        const long end = text_.PositionOf(endOffset);
        // The caret goes to the end of the range. Scintilla gives negative positions here a
        // special meaning, but PositionOf never returns one.
        Send(Base::SCI_SETSEL, static_cast<unsigned long>(start), end);
    }
}

int EditorAccessible::cursorPosition() const {
    if (outside_.BytesLent()) {
        return 0;
    }
    return text_.OffsetOf(Send(Base::SCI_GETCURRENTPOS));
}

void EditorAccessible::setCursorPosition(int position) {
    if (outside_.BytesLent()) {
        return;
    }
    // This may move the window, after which the same offset can name another place.
    Send(Base::SCI_GOTOPOS, static_cast<unsigned long>(text_.PositionOf(position)));
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
    if (outside_.BytesLent()) {
        return {};
    }
    return text_.Text(text_.PositionOf(startOffset), text_.PositionOf(endOffset));
}

// Leaves both offsets untouched when there is no piece, so callers set them to -1 beforehand.
QString EditorAccessible::PieceText(long position, QAccessible::TextBoundaryType boundaryType,
                                    int* startOffset, int* endOffset) const {
    long start = 0;
    long end = 0;
    if (!text_.Piece(position, boundaryType, &start, &end)) {
        return {};
    }
    return text_.Text(start, end, startOffset, endOffset);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    long start = 0;
    long end = 0;
    // The lent check must stay first, as Piece reads the text. A piece at the window's start has
    // nothing before it.
    if (outside_.BytesLent() ||
        !text_.Piece(text_.PositionOf(offset), boundaryType, &start, &end) ||
        start == text_.Window().start) {
        return {};
    }
    // The piece before is the one around the character just before this one's start. In "one two",
    // offset 5 lies in the word from 4 to 7, so position 3 is asked about and the space from 3 to
    // 4 is returned.
    return PieceText(Send(Base::SCI_POSITIONBEFORE, static_cast<unsigned long>(start)),
                     boundaryType, startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    long start = 0;
    long end = 0;
    if (outside_.BytesLent() ||
        !text_.Piece(text_.PositionOf(offset), boundaryType, &start, &end) ||
        end >= text_.Window().end) {
        return {};
    }
    // A piece's end is where the next begins: in "one two", offset 1 lies in the word from 0 to 3,
    // and the space at 3 follows.
    return PieceText(end, boundaryType, startOffset, endOffset);
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (outside_.BytesLent()) {
        return {};
    }
    return PieceText(text_.PositionOf(offset), boundaryType, startOffset, endOffset);
}

int EditorAccessible::characterCount() const {
    return outside_.BytesLent() ? 0 : text_.CharacterCount();
}

QRect EditorAccessible::characterRect(int offset) const {
    if (outside_.BytesLent()) {
        return {};
    }
    const auto position = static_cast<unsigned long>(text_.PositionOf(offset));
    // Both point messages take the position as their second parameter and leave the first unused.
    const long x = Send(Base::SCI_POINTXFROMPOSITION, 0, static_cast<long>(position));
    const long y = Send(Base::SCI_POINTYFROMPOSITION, 0, static_cast<long>(position));
    const long next = Send(Base::SCI_POSITIONAFTER, position);
    const long nextX = Send(Base::SCI_POINTXFROMPOSITION, 0, next);
    const long height =
        Send(Base::SCI_TEXTHEIGHT,
             static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position)));
    const QPoint topLeft = editor_.viewport()->mapToGlobal(QPoint(ClampToInt(x), ClampToInt(y)));
    // The next character may be on a lower line and further left, and at the text's end there is
    // none, so the width is held to at least 1.
    return {topLeft, QSize(std::max(1, ClampToInt(nextX - x)), ClampToInt(height))};
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    if (outside_.BytesLent()) {
        return -1;
    }
    const QPoint local = editor_.viewport()->mapFromGlobal(point);
    const long position = Send(Base::SCI_CHARPOSITIONFROMPOINTCLOSE,
                               static_cast<unsigned long>(local.x()), local.y());
    const AccessibleText::Span window = text_.Window();
    // Scintilla answers -1 for a point close to no character, which the first comparison catches
    // too, as the window never starts below 0.
    return position < window.start || position > window.end ? -1 : text_.OffsetOf(position);
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    if (outside_.BytesLent()) {
        return;
    }
    // Scintilla favours the second position when both do not fit in view, so the start is passed
    // there.
    Send(Base::SCI_SCROLLRANGE, static_cast<unsigned long>(text_.PositionOf(endIndex)),
         text_.PositionOf(startIndex));
}

// The whole text is one run: it is all drawn alike. A reader builds what it speaks from the
// runs, so a run must hold the character at the offset.
QString EditorAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are named; while the bytes are lent the run is empty as well, from 0 to 0.
    return {};
}

void EditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditorAccessible::insertText(int offset, const QString& text) {
    // An empty range, so nothing is removed.
    replaceText(offset, offset, text);
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (outside_.BytesLent()) {
        return;
    }
    // Both offsets become byte positions before the edit can change the text or move the window.
    outside_.ReplaceFromOutside(text_.PositionOf(startOffset), text_.PositionOf(endOffset), text);
}
