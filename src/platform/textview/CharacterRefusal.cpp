/*
 * Finds the first character of a text that the editor's document cannot hold, and names it in an
 * exception meant for the user. The yes-or-no test and the throwing one share that search, so they
 * follow one rule. The editor's mode is asked at each call, so a switch to or from UTF-8 counts at
 * once.
 */
#include "CharacterRefusal.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <QCoreApplication>
#include <Qsci/qsciscintilla.h>

namespace {
// Pads to four digits, so é reads U+00E9, while longer numbers keep all theirs.
QString Named(char32_t c) {
    return QStringLiteral("%1 (U+%2)")
        .arg(Quoted(QString::fromUcs4(&c, 1)),
             QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0'));
}
} // namespace

void CharacterRefusal::SetLimit(const QString& encodingName, std::function<bool(char32_t)> holds) {
    encodingName_ = encodingName;
    holds_ = std::move(holds);
}

std::optional<char32_t> CharacterRefusal::FirstNotHeld(const QString& text) const {
    const bool oneBytePerCharacter = !editor_.isUtf8();
    if (!oneBytePerCharacter && !holds_) {
        return std::nullopt;
    }
    // Goes by whole code points, so a surrogate pair is judged as one character. In one-byte mode
    // U+00E9 passes and U+20AC does not, whatever limit is set.
    for (const char32_t c : text.toUcs4()) {
        if (oneBytePerCharacter ? c > 0xFF : !holds_(c)) {
            return c;
        }
    }
    return std::nullopt;
}

bool CharacterRefusal::CanHold(const QString& text) const {
    return !FirstNotHeld(text);
}

void CharacterRefusal::RequireHoldable(const QString& text) const {
    const auto beyond = FirstNotHeld(text);
    if (!beyond) {
        return;
    }
    const QString message =
        editor_.isUtf8()
            ? QCoreApplication::translate("TextView",
                                          "This text is %1, which has no %2; nothing was inserted.")
                  .arg(encodingName_, Named(*beyond))
            : QCoreApplication::translate("TextView",
                                          "This text is not UTF-8, so each of its characters is "
                                          "one byte, and %1 has none; nothing was inserted.")
                  .arg(Named(*beyond));
    throw Exception(message.toStdString());
}
