/*
 * Checks the translation files as data, with no window and no translator loaded. One test goes
 * through each file by itself, message by message: finished, the right number of forms, the same
 * placeholders as the source. The other compares the files with each other by the pair of context
 * and source, so a message that one language lacks shows up through those that have it.
 */
#include "TranslationFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The plural forms Qt's lrelease gives each language (Turkish, as the East Asian languages,
// has one).
int PluralFormsOf(const QString& language) {
    static const std::map<QString, int> forms = {
        {"en", 2}, {"de", 2},    {"fr", 2},    {"es", 2}, {"it", 2}, {"pt_BR", 2},
        {"nl", 2}, {"ru", 3},    {"uk", 3},    {"pl", 3}, {"cs", 3}, {"tr", 1},
        {"ja", 1}, {"zh_CN", 1}, {"zh_TW", 1}, {"ko", 1},
    };
    const auto found = forms.find(language);
    // Zero stands for a language missing from the table; the caller stops on it, so a new
    // translation file needs an entry here first.
    return found == forms.end() ? 0 : found->second;
}

// Gives the distinct place markers, such as %1, %L1 and %n. As a set it ignores order and repeats,
// so a translation may move %2 before %1, but %L1 does not stand in for %1.
std::set<QString> PlaceholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9]|n)"));
    std::set<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// Each translation is finished, in the language's plural forms where it counts, with every
// placeholder of its source (a lost %1 is a lost file name).
TEST(TranslationFiles, EveryMessageIsTranslatedInTheLanguagesPluralForms) {
    const QStringList files = TranslationFileNames();
    ASSERT_FALSE(files.isEmpty()) << TranslationsFolder().toStdString();
    for (const QString& file : files) {
        const QString language = LanguageOfTranslationFile(file);
        SCOPED_TRACE(file.toStdString());
        const int forms = PluralFormsOf(language);
        ASSERT_NE(forms, 0) << "how many plural forms has " << language.toStdString() << "?";
        const std::vector<TranslatedMessage> messages = ReadTranslationFile(file);
        ASSERT_FALSE(messages.empty());
        for (const TranslatedMessage& message : messages) {
            const std::string where = (message.context + ": " + message.source).toStdString();
            EXPECT_TRUE(message.finished) << "unfinished: " << where;
            if (message.source.contains(QStringLiteral("%n"))) {
                EXPECT_TRUE(message.numerus) << "a count not in plural forms: " << where;
            }
            // A counted message in Russian needs 3 entries and one in Japanese 1; a message
            // without a count has 1 in every language.
            EXPECT_EQ(message.translations.size(), message.numerus ? forms : 1) << where;
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.isEmpty()) << "empty: " << where;
                // Each plural form is held to this by itself, so a singular that spells out "one"
                // in place of the number fails.
                EXPECT_EQ(PlaceholdersOf(translation), PlaceholdersOf(message.source))
                    << where << " -> " << translation.toStdString();
            }
        }
    }
}

using MessageKeys = std::set<std::pair<QString, QString>>;

// The context is part of the key, since the same source may occur in several contexts. With
// countsOnly set, only messages marked as numerus are kept.
MessageKeys KeysOf(const std::vector<TranslatedMessage>& messages, bool countsOnly) {
    MessageKeys keys;
    for (const TranslatedMessage& message : messages) {
        if (message.numerus || !countsOnly) {
            keys.insert({message.context, message.source});
        }
    }
    return keys;
}

// Every language has the same messages, those of today's sources once
// scripts/update-translations.sh has run; English only those that count.
TEST(TranslationFiles, EveryLanguageHasTheSameMessages) {
    std::map<QString, MessageKeys> languages;
    // Unions over the languages other than English. English stays out of them, so that it is
    // measured against the others and not against itself.
    MessageKeys all;
    MessageKeys counts;
    for (const QString& file : TranslationFileNames()) {
        const QString language = LanguageOfTranslationFile(file);
        const std::vector<TranslatedMessage> messages = ReadTranslationFile(file);
        languages[language] = KeysOf(messages, false);
        if (language != "en") {
            all.merge(KeysOf(messages, false));
            counts.merge(KeysOf(messages, true));
        }
    }
    ASSERT_TRUE(languages.count("en")) << "English's plural forms";
    for (const auto& [language, keys] : languages) {
        for (const auto& [context, source] : language == "en" ? counts : all) {
            EXPECT_TRUE(keys.count({context, source}))
                << language.toStdString() << " lacks " << context.toStdString() << ": "
                << source.toStdString();
        }
    }
    // The loop above finds only what English lacks; equality also fails on a message English has
    // beyond the counts.
    EXPECT_EQ(languages["en"], counts) << "English has the counts only";
}

} // namespace
