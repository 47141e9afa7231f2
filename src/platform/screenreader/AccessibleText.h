#pragma once

#include <QAccessible>
#include <QString>

class QsciScintillaBase;

// The text as assistive technology reads it: pieces of it, and positions as character offsets.
// Qt holds offsets in int, so a text of more bytes than an int counts is read through a window
// around the caret instead (under 1 GB, from line starts where they are near), which moves when
// the caret leaves the window's middle; every offset is then counted from the window's start.
// A line is found through Scintilla's index of line starts in characters, and only that line is
// counted, so each question costs about the same anywhere in the text.
class AccessibleText {
public:
    struct Span {
        long start;
        long end;
        bool operator==(const Span&) const = default;
    };

    explicit AccessibleText(QsciScintillaBase& editor);

    Span Window() const;
    // Offsets in the window and byte positions, both ways; outside the window, its nearest end.
    int OffsetOf(long position) const;
    long PositionOf(int offset) const;
    int CharacterCount() const;
    // The bytes of the range that lies in the window, as characters, and where they start and end.
    QString Text(long start, long end) const;
    QString Text(long start, long end, int* startOffset, int* endOffset) const;
    // The byte range of the piece a boundary type names around a position, within the window;
    // false where there is none.
    bool Piece(long position, QAccessible::TextBoundaryType boundaryType, long* start,
               long* end) const;

    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

private:
    long CharactersBefore(long position) const;
    long PositionAfterCharacters(long count) const;
    long NearLineStart(long position) const;
    Span Clipped(long start, long end) const;

    QsciScintillaBase& editor_;
};
