#include "codepages/CodePage.h"

#include <QList>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Every byte of every code page is read and written back as itself, whole or split anywhere
// into blocks, and ASCII stays ASCII: the ciphers and line breaks act on the same bytes in the
// file and in the text held as UTF-8.
TEST(CodePage, EveryByteOfEveryCodePageComesBackAsItself) {
    const std::string bytes = AllBytes();
    for (const CodePage& page : CodePage::All()) {
        const CodePageDecoder decoder(page);
        std::string utf8;
        decoder.Append(bytes, utf8);
        ASSERT_TRUE(QByteArrayView(utf8).isValidUtf8()) << page.Name().toStdString();
        EXPECT_EQ(utf8.substr(0, 128), bytes.substr(0, 128)) << page.Name().toStdString();
        for (std::size_t split = 128; split <= utf8.size(); split += 7) {
            CodePageEncoder encoder(page);
            std::string back;
            encoder.Append(std::string_view(utf8).substr(0, split), back);
            encoder.Append(std::string_view(utf8).substr(split), back);
            encoder.End();
            EXPECT_FALSE(encoder.Fault()) << page.Name().toStdString();
            EXPECT_EQ(back, bytes) << page.Name().toStdString() << " split at " << split;
        }
        std::set<char32_t> characters;
        for (int byte = 0; byte < 256; ++byte) {
            characters.insert(page.CharacterOf(static_cast<unsigned char>(byte)));
        }
        EXPECT_EQ(characters.size(), 256u) << page.Name().toStdString();
    }
}

#if defined(_WIN32)
// Windows' own converter knows every code page by its number. Its KOI8-U has the Belarusian
// ў and Ў at 0xAE and 0xBE (KOI8-RU), where KOI8-U itself (RFC 2319) has box drawing.
std::optional<char32_t> SystemCharacter(int number, unsigned char byte) {
    if (number == 21866 && (byte == 0xAE || byte == 0xBE)) {
        return std::nullopt;
    }
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    const int n =
        ::MultiByteToWideChar(static_cast<UINT>(number), MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    return n == 1 ? std::optional<char32_t>(out[0]) : std::nullopt;
}
#else
// Qt's, through ICU, by name; not 437: ICU follows IBM's table there (0xE6 the Greek mu),
// Windows the micro sign.
std::optional<char32_t> SystemCharacter(int number, unsigned char byte) {
    static const std::map<int, const char*> names = {
        {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
        {1253, "windows-1253"}, {1254, "windows-1254"}, {1257, "windows-1257"},
        {20866, "KOI8-R"},      {21866, "KOI8-U"},      {28592, "ISO-8859-2"},
        {28605, "ISO-8859-15"}, {866, "IBM866"},        {850, "IBM850"}};
    const auto name = names.find(number);
    if (name == names.end()) {
        return std::nullopt;
    }
    QStringDecoder system(name->second);
    const char b = static_cast<char>(byte);
    const QString decoded = system.decode(QByteArrayView(&b, 1));
    const auto characters = decoded.toUcs4();
    if (!system.isValid() || characters.size() != 1 || characters[0] == 0xFFFD) {
        return std::nullopt;
    }
    return characters[0];
}
#endif

// The tables agree with the system's own converter on every byte both give a character.
TEST(CodePage, AgreesWithTheSystemConverterWhereItKnowsTheCodePage) {
    int compared = 0;
    for (const CodePage& page : CodePage::All()) {
        for (int byte = 0x80; byte < 256; ++byte) {
            const char32_t ours = page.CharacterOf(static_cast<unsigned char>(byte));
            const auto theirs = SystemCharacter(page.Number(), static_cast<unsigned char>(byte));
            if (IsStandIn(ours) || !theirs) {
                continue;
            }
            EXPECT_EQ(ours, *theirs) << page.Name().toStdString() << " byte " << byte;
            ++compared;
        }
    }
    if (compared == 0) {
        GTEST_SKIP() << "the system has no converters for code pages here (a Qt without ICU)";
    }
}

TEST(CodePage, GrowthIsWhatDecodingAdds) {
    const std::string text = "\x93"
                             "Caf\xe9\x94 \x80 5\r\n";
    ByteCounts counts;
    counts.Feed(text);
    for (const CodePage& page : CodePage::All()) {
        const CodePageDecoder decoder(page);
        std::string utf8;
        decoder.Append(text, utf8);
        EXPECT_EQ(utf8.size(), text.size() + decoder.Growth(counts)) << page.Name().toStdString();
    }
}

// What a code page lacks is the encoder's fault, named; so is a byte that is not UTF-8. Nothing
// after it is encoded, also where the character at fault was split between two blocks.
TEST(CodePage, EncoderStopsAtTheFirstCharacterItLacks) {
    constexpr std::size_t kWhole = std::string::npos;
    struct Case {
        int codePage;
        std::string utf8;
        std::size_t split; // where the UTF-8 comes in two blocks
        std::string bytes;
        std::optional<char32_t> fault;
    };
    const Case cases[] = {
        {1252,
         "\xe2\x80\x9c"
         "Caf\xc3\xa9\xe2\x80\x9d 5 \xe2\x82\xac",
         kWhole,
         "\x93"
         "Caf\xe9\x94 5 \x80",
         std::nullopt},
        {1251, "\xe2\x82\xac \xd0\x96", kWhole, "\x88 \xc6", std::nullopt},
        {1252,
         "a\xd0\x96"
         "b",
         kWhole, "a", U'\u0416'},
        {1252,
         "a\xe9"
         "b",
         kWhole, "a", U'\ufffd'},
        {20866, "\xc3\xa9", kWhole, "", U'\u00e9'},
        {1252, "a\u0416z", 2, "a", U'\u0416'},
        {1252, "ab\U0001D11Ecd", 4, "ab", U'\U0001D11E'},
        {1252, "a\xc3zy", 2, "a", U'\ufffd'},
        {1252, "\u00e9\u20ac\u0416z", 4, "\xe9\x80", U'\u0416'},
    };
    for (const Case& c : cases) {
        CodePageEncoder encoder(*CodePage::Numbered(c.codePage));
        std::string bytes;
        const std::string_view utf8 = c.utf8;
        encoder.Append(utf8.substr(0, c.split), bytes);
        if (c.split != kWhole) {
            encoder.Append(utf8.substr(c.split), bytes);
        }
        encoder.End();
        EXPECT_EQ(bytes, c.bytes) << testing::PrintToString(c.utf8) << " split at " << c.split;
        EXPECT_EQ(encoder.Fault(), c.fault) << testing::PrintToString(c.utf8);
    }
}

} // namespace
