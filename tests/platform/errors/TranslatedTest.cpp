/*
 * Checks how messages are filled in, translated and quoted. Fixed patterns go through FilledIn, an
 * error's message is compared before, during and after a translator is installed, and a name is
 * quoted under several default locales. Translator and default locale belong to the whole process,
 * so both are put back.
 */
#include "errors/Translated.h"

#include "errors/Exceptions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FillCase {
    const char* pattern;
    std::string first;
    std::string second;
    std::string filled;
};

TEST(Translated, FilledInReplacesEachMarkerOnceByteForByte) {
    // The argument "bad\xff\xfe name %2" keeps its %2: text put in for one marker is not searched
    // for others.
    const FillCase cases[] = {
        {"Cannot open file %1: %2", "/tmp/a", "it is a folder",
         "Cannot open file /tmp/a: it is a folder"},
        {"%2 before %1", "one", "two", "two before one"},
        {"%1%1", "x", "", "xx"},
        // A file name is bytes, not always UTF-8, and may itself hold a marker.
        {"file %1: %2", "bad\xff\xfe name %2", "reason", "file bad\xff\xfe name %2: reason"},
        {"no argument for %3", "one", "two", "no argument for %3"},
        {"100% sure, %", "one", "two", "100% sure, %"},
        {"%0 and %a stay", "one", "two", "%0 and %a stay"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(FilledIn(c.pattern, {c.first, c.second}), c.filled) << c.pattern;
    }
    EXPECT_EQ(FilledIn("left %1 alone", {}), "left %1 alone");
}

// Our own messages take the words of the translation installed, and are as written without one.
TEST(Translated, ErrorsSpeakTheInstalledLanguage) {
    int argc = 1;
    char name[] = "errors_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv); // translators need one
    const std::string english = EFOpenError("/tmp/a", "reason").Message();
    EXPECT_EQ(english, "Cannot open file /tmp/a: reason");

    class Shouting : public QTranslator {
    public:
        // Only the pattern is put in capitals, before its markers are filled, so "/tmp/a" and
        // "reason" keep their case. The null QString for other contexts tells Qt that there is no
        // translation, and the source text is used.
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return QByteArrayView(context) == "Exception" ? QString::fromUtf8(source).toUpper()
                                                          : QString();
        }
        // With no file loaded a QTranslator counts as empty, and installTranslator returns false
        // for an empty one.
        bool isEmpty() const override { return false; }
    } shouting;
    ASSERT_TRUE(QCoreApplication::installTranslator(&shouting));
    EXPECT_EQ(EFOpenError("/tmp/a", "reason").Message(), "CANNOT OPEN FILE /tmp/a: reason");
    QCoreApplication::removeTranslator(&shouting);
    EXPECT_EQ(EFOpenError("/tmp/a", "reason").Message(), english);
}

// A name quoted as each language writes it, whatever the program's own words are in.
TEST(Translated, QuotedTakesTheLocalesQuotationMarks) {
    const struct {
        QLocale::Language language;
        const char* quoted;
    } cases[] = {
        {QLocale::English, "\u201c\u0416\u201d"},
        {QLocale::German, "\u201e\u0416\u201c"},
        {QLocale::French, "\u00ab\u00a0\u0416\u00a0\u00bb"},
        {QLocale::Russian, "\u00ab\u0416\u00bb"},
        {QLocale::Japanese, "\u300c\u0416\u300d"},
    };
    // A default-constructed QLocale is a copy of the current default, kept to be set again after
    // the loop.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(Quoted(QStringLiteral("\u0416")), QString::fromUtf8(c.quoted)) << c.language;
    }
    QLocale::setDefault(before);
}

} // namespace
