#pragma once

#include <QString>
#include <functional>
#include <optional>

class QsciScintilla;

// A text shown one character per byte holds the characters up to U+00FF as their bytes; a text
// whose file is in an encoding that has only some characters (a one-byte code page) holds only
// those. Text with any other is refused whole, typed, pasted, dropped or committed by an input
// method, with a message, never turned into stand-in characters. Otherwise a UTF-8 text holds
// every character.
class CharacterRefusal {
public:
    explicit CharacterRefusal(const QsciScintilla& editor)
        : editor_(editor) {}
    // The characters a UTF-8 text holds from now on, and what its encoding is called; every
    // character when `holds` is empty.
    void SetLimit(const QString& encodingName, std::function<bool(char32_t)> holds);
    bool CanHold(const QString& text) const;
    // Raises Exception, saying why, when the text cannot hold these characters.
    void RequireHoldable(const QString& text) const;

private:
    // The first character the text cannot hold, if any.
    std::optional<char32_t> FirstNotHeld(const QString& text) const;

    const QsciScintilla& editor_;
    QString encodingName_;
    std::function<bool(char32_t)> holds_;
};
