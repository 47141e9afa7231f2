/*
 * Turns Scintilla's byte positions into the int character offsets assistive technology uses, and
 * back, and cuts out pieces of text around a position. Nothing is cached here: Window() is worked
 * out afresh from the text's length and the caret for each question, and offsets count from its
 * start. An offset therefore holds only until the caret or the text changes. Conversions go
 * through CharactersBefore and PositionAfterCharacters, which count from the start of the text,
 * and the window's own start is then taken off or added.
 */
#include "AccessibleText.h"

#include "scintilla/DocumentCharacters.h"
#include "scintilla/Positions.h"

#include <QTextBoundaryFinder>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <climits>

namespace {

using Base = QsciScintillaBase;

// No text of this many bytes has more UTF-16 code units than an int counts.
constexpr long kWholeText = INT_MAX;
// The window is three steps from line starts near their edges, the caret in the middle one.
constexpr long kStep = 1l << 28;

} // namespace

AccessibleText::AccessibleText(QsciScintillaBase& editor)
    : editor_(editor) {}

long AccessibleText::Send(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

AccessibleText::Span AccessibleText::Window() const {
    const long length = Send(Base::SCI_GETLENGTH);
    if (length <= kWholeText) {
        return {0, length};
    }
    // Rounds the caret down to a whole step, so the window stays put while the caret moves within
    // one. With the caret at 700,000,000 the step is 536,870,912, and the window runs from near
    // 268,435,456 to near 1,073,741,824.
    const long step = Send(Base::SCI_GETCURRENTPOS) / kStep * kStep;
    return {step < kStep ? 0 : NearLineStart(step - kStep),
            step + 2 * kStep >= length ? length : NearLineStart(step + 2 * kStep)};
}

long AccessibleText::NearLineStart(long position) const {
    const long lineStart =
        Send(Base::SCI_POSITIONFROMLINE,
             static_cast<unsigned long>(
                 Send(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))));
    // A line start more than half a step back is not used, so one huge line cannot stretch the
    // window: it spans about three and a half steps at most, well under what an int counts.
    return position - lineStart <= kStep / 2 ? lineStart : CharacterStart(editor_, position);
}

AccessibleText::Span AccessibleText::Clipped(long start, long end) const {
    const Span window = Window();
    start = std::clamp(start, window.start, window.end);
    // The end is held to the clipped start, so a reversed range comes out empty rather than
    // negative.
    return {start, std::clamp(end, start, window.end)};
}

// One byte a character unless the text is UTF-8; then the line's first character comes from the
// index, kept for each document from the first question on, and the rest is counted in the line.
long AccessibleText::CharactersBefore(long position) const {
    if (!HoldsUtf8(editor_)) {
        return position;
    }
    // Asked for only when missing, as building the index means going over the whole text.
    if ((Send(Base::SCI_GETLINECHARACTERINDEX) & Base::SC_LINECHARACTERINDEX_UTF16) == 0) {
        Send(Base::SCI_ALLOCATELINECHARACTERINDEX, Base::SC_LINECHARACTERINDEX_UTF16);
    }
    const auto line = static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position));
    const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line);
    // If the line starts at byte 100 with 90 code units before it, and the position is 3 bytes on,
    // past a two-byte "é" and an "a", the answer is 90 + 2 = 92.
    return Send(Base::SCI_INDEXPOSITIONFROMLINE, line, Base::SC_LINECHARACTERINDEX_UTF16) +
           Send(Base::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), position);
}

long AccessibleText::PositionAfterCharacters(long count) const {
    const long length = Send(Base::SCI_GETLENGTH);
    if (!HoldsUtf8(editor_)) {
        return std::clamp(count, 0l, length);
    }
    // Called for its side effect alone: the two index questions below need the index to exist.
    CharactersBefore(0); // the index
    const auto line = static_cast<unsigned long>(
        Send(Base::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(std::max(0l, count)),
             Base::SC_LINECHARACTERINDEX_UTF16));
    const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line);
    const long lineCount =
        Send(Base::SCI_INDEXPOSITIONFROMLINE, line, Base::SC_LINECHARACTERINDEX_UTF16);
    // A step forward never lands on 0, so 0 with characters still to go means the count ran past
    // the end. When nothing is left to go, 0 is the true start of the text.
    const long position = Send(Base::SCI_POSITIONRELATIVECODEUNITS,
                               static_cast<unsigned long>(lineStart), count - lineCount);
    // Past the end Scintilla answers 0.
    return position == 0 && count > lineCount ? length : position;
}

int AccessibleText::OffsetOf(long position) const {
    const Span window = Window();
    position = std::clamp(position, window.start, window.end);
    // Fits an int, since the window has no more bytes than an int counts and no character takes
    // less than one.
    return static_cast<int>(CharactersBefore(position) - CharactersBefore(window.start));
}

long AccessibleText::PositionOf(int offset) const {
    const Span window = Window();
    // The reverse of OffsetOf: a negative offset gives the window's start, one past the end its
    // end.
    const long position =
        PositionAfterCharacters(CharactersBefore(window.start) + std::max(0, offset));
    return std::clamp(position, window.start, window.end);
}

int AccessibleText::CharacterCount() const {
    return OffsetOf(Window().end);
}

QString AccessibleText::Text(long start, long end) const {
    const Span range = Clipped(start, end);
    return CharactersIn(editor_, range.start, range.end);
}

QString AccessibleText::Text(long start, long end, int* startOffset, int* endOffset) const {
    const Span range = Clipped(start, end);
    *startOffset = OffsetOf(range.start);
    *endOffset = OffsetOf(range.end);
    // The range is already clipped, so the text matches the two offsets exactly.
    return Text(range.start, range.end);
}

bool AccessibleText::Piece(long position, QAccessible::TextBoundaryType boundaryType, long* start,
                           long* end) const {
    const Span window = Window();
    // The window's end is let in, as the caret can stand there.
    if (position < window.start || position > window.end) {
        return false;
    }
    const auto line = static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, position));
    const long lineStart = std::max(window.start, Send(Base::SCI_POSITIONFROMLINE, line));
    // The next line's start, so a line's piece includes its line break.
    const long lineEnd = std::min(window.end, Send(Base::SCI_POSITIONFROMLINE, line + 1));
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        *start = position;
        *end = std::min(window.end,
                        Send(Base::SCI_POSITIONAFTER, static_cast<unsigned long>(position)));
        return *end > *start;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Found within the line, so no question looks at more than one line.
        const QString text = Text(lineStart, lineEnd);
        QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary
                                       ? QTextBoundaryFinder::Word
                                       : QTextBoundaryFinder::Sentence,
                                   text);
        const int base = OffsetOf(lineStart);
        // The finder counts UTF-16 units from the line's start. For a line at offset 40 and a
        // position at 43 this is 3; a word found from 2 to 6 becomes offsets 42 to 46.
        const int inLine = OffsetOf(position) - base;
        finder.setPosition(inLine);
        const qsizetype from =
            finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        // Looking for the previous boundary may have moved the finder, so it is set back first.
        finder.setPosition(inLine);
        const qsizetype to = finder.toNextBoundary();
        // The finder answers -1 where there is no boundary, as after the end of the line's text.
        if (from < 0 || to < 0) {
            return false;
        }
        *start = PositionOf(base + static_cast<int>(from));
        *end = PositionOf(base + static_cast<int>(to));
        return *end > *start;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        *start = lineStart;
        *end = lineEnd;
        // False on the empty line after a final line break.
        return lineEnd > lineStart;
    case QAccessible::NoBoundary:
        *start = window.start;
        *end = window.end;
        return true;
    }
    return false;
}
