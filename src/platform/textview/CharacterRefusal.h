#pragma once

#include <QString>

class QsciScintilla;

// A text shown one character per byte holds the characters up to U+00FF as their bytes; text
// with any other is refused whole, typed, pasted or dropped, with a message, never turned into
// stand-in characters. A UTF-8 text holds every character.
class CharacterRefusal {
public:
    explicit CharacterRefusal(const QsciScintilla& editor)
        : editor_(editor) {}
    bool CanHold(const QString& text) const;
    // Raises Exception, saying why, when the text cannot hold these characters.
    void RequireHoldable(const QString& text) const;

private:
    // The first character the text cannot hold, or the end.
    QString::const_iterator FirstNotHeld(const QString& text) const;

    const QsciScintilla& editor_;
};
