/*
 * Builds message text from a translated phrase, names quoted by the default locale, and a pattern
 * whose numbered markers are filled in.
 */
#include "Translated.h"

#include <QCoreApplication>
#include <QLocale>

std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

QString Quoted(const QString& text) {
    const QLocale locale;
    // French sets its guillemets apart by no-break spaces, which the locale's marks leave out.
    if (locale.language() == QLocale::French) {
        return locale.quoteString(QChar(0x00A0) + text + QChar(0x00A0));
    }
    return locale.quoteString(text);
}

std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const auto index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // With two arguments, %3 gives index 2 and stays as written; %12 is %1 followed by a 2.
        if (marker && index < arguments.size()) {
            // Goes straight to the result and is not scanned again, so a file name containing %2
            // keeps it.
            filled += arguments.begin()[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
