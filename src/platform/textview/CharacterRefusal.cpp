#include "CharacterRefusal.h"

#include "errors/Exceptions.h"

#include <QCoreApplication>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

QString::const_iterator CharacterRefusal::FirstNotHeld(const QString& text) const {
    return editor_.isUtf8()
               ? text.end()
               : std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

bool CharacterRefusal::CanHold(const QString& text) const {
    return FirstNotHeld(text) == text.end();
}

void CharacterRefusal::RequireHoldable(const QString& text) const {
    const auto beyond = FirstNotHeld(text);
    if (beyond == text.end()) {
        return;
    }
    const char32_t c = QStringView(beyond, text.end()).toUcs4().front();
    throw Exception(
        QCoreApplication::translate("TextView",
                                    "This text is not UTF-8, so each of its characters is one "
                                    "byte, and \u201c%1\u201d (U+%2) has none; nothing was "
                                    "inserted.")
            .arg(QString::fromUcs4(&c, 1),
                 QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, '0'))
            .toStdString());
}
