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

// Each code page's own letters, read from their bytes and written back as them; where two code
// pages differ for one script (ISO-8859-7 has Ά at 0xB6, Windows-1253 at 0xA2), each its own.
TEST(CodePage, ReadsAndWritesTheLettersOfItsScript) {
    struct Case {
        int codePage;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {28597, "\xb6\xed\xe8\xf1\xf9\xf0\xef\xf2", "Άνθρωπος"},
        {1253, "\xa2\xed\xe8\xf1\xf9\xf0\xef\xf2", "Άνθρωπος"},
        {10000, "Caf\x8e \xd2na\x95ve\xd3 \xaesop \xdb", "Café “naïve” Æsop €"},
        {28592, "Za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1 ja\xbc\xf1 \xa3\xa1", "Zażółć gęślą jaźń ŁĄ"},
        {852, "Za\xbe\xa2\x88\x86 g\xa9\x98l\xa5 ja\xab\xe4 \x9d\xa4", "Zażółć gęślą jaźń ŁĄ"},
        {10029, "Za\xfd\x97\xb8\x8d g\xab\xe6l\x88 ja\x90\xc4 \xfc\x84", "Zażółć gęślą jaźń ŁĄ"},
        {28606, "\xaaoseaua \xde\xe3rii \xa4", "Șoseaua Țării €"},
        {28595, "\xbf\xe0\xd8\xd2\xd5\xe2, \xdc\xd8\xe0", "Привет, мир"},
        {855, "\xdd\xe1\xb7\xeb\xa8\xe5, \xd2\xb7\xe1", "Привет, мир"},
        {10007, "\x8f\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0", "Привет, мир"},
        {28593,
         "\xa1"
         "al G\xb1"
         "arg\xb1ur \xe6iu",
         "Ħal Għargħur ĉiu"},
        {28594, "\xabimene \xb6oti \xb3", "Ģimene ļoti ŗ"},
        {28596, "\xd3\xe4\xc7\xe5", "سلام"},
        {28598, "\xf9\xec\xe5\xed", "שלום"},
        {28599, "\xddstanbul \xf0\xfd\xfe", "İstanbul ğış"},
        {28600, "\xde\xf3r\xf0ur \xbf", "Þórður ŋ"},
        {28601, "\xca\xc7\xd1\xca\xb4\xd5", "สวัสดี"},
        {28603, "\xc0\xfeuolas \xb4\xeb\xa1", "Ąžuolas “ė”"},
        {28604, "\xd0yr \xfe \xa8", "Ŵyr ŷ Ẁ"},
    };
    for (const Case& c : cases) {
        const auto page = CodePage::Numbered(c.codePage);
        ASSERT_TRUE(page) << c.codePage;
        std::string text;
        CodePageDecoder(*page).Append(c.bytes, text);
        EXPECT_EQ(text, c.text) << page->Name().toStdString();
        CodePageEncoder encoder(*page);
        std::string bytes;
        encoder.Append(c.text, bytes);
        encoder.End();
        EXPECT_EQ(bytes, c.bytes) << page->Name().toStdString();
    }
}

// A byte the standard leaves out has a stand-in, not a neighbour's character: ISO-8859-11 has no
// € at 0x80, where Windows-874 has it.
TEST(CodePage, BytesAStandardLeavesOutAreStandIns) {
    const std::pair<int, unsigned char> undefined[] = {
        {28593, 0xa5}, {28596, 0xb0}, {28598, 0xa1}, {28601, 0x80}, {28601, 0xdb}};
    for (const auto& [number, byte] : undefined) {
        EXPECT_TRUE(IsStandIn(CodePage::Numbered(number)->CharacterOf(byte)))
            << number << " byte " << int{byte};
    }
    EXPECT_EQ(CodePage::Numbered(874)->CharacterOf(0x80), U'€');
}

// The numbers are what journals keep: Windows' own where it has one, and for the ISO-8859 parts
// it has none for, the number its rule for them (28590 + n) gives.
TEST(CodePage, EachIsKnownByItsNumberAndName) {
    const std::pair<int, const char*> pages[] = {
        {1250, "Windows-1250"},
        {1251, "Windows-1251"},
        {1252, "Windows-1252"},
        {1253, "Windows-1253"},
        {1254, "Windows-1254"},
        {1255, "Windows-1255"},
        {1256, "Windows-1256"},
        {1257, "Windows-1257"},
        {1258, "Windows-1258"},
        {874, "Windows-874"},
        {20866, "KOI8-R"},
        {21866, "KOI8-U"},
        {28591, "ISO-8859-1"},
        {28592, "ISO-8859-2"},
        {28593, "ISO-8859-3"},
        {28594, "ISO-8859-4"},
        {28595, "ISO-8859-5"},
        {28596, "ISO-8859-6"},
        {28597, "ISO-8859-7"},
        {28598, "ISO-8859-8"},
        {28599, "ISO-8859-9"},
        {28600, "ISO-8859-10"},
        {28601, "ISO-8859-11"},
        {28603, "ISO-8859-13"},
        {28604, "ISO-8859-14"},
        {28605, "ISO-8859-15"},
        {28606, "ISO-8859-16"},
        {866, "IBM 866"},
        {437, "IBM 437"},
        {850, "IBM 850"},
        {852, "IBM 852"},
        {855, "IBM 855"},
        {10000, "Mac Roman"},
        {10007, "Mac Cyrillic"},
        {10029, "Mac Central European"},
    };
    for (const auto& [number, name] : pages) {
        const auto page = CodePage::Numbered(number);
        ASSERT_TRUE(page) << name;
        EXPECT_EQ(page->Name().toStdString(), name);
    }
    EXPECT_EQ(CodePage::All().size(), std::size(pages));
}

#if defined(_WIN32)
// Windows' own converter knows every code page by its number. Its KOI8-U has the Belarusian
// ў and Ў at 0xAE and 0xBE (KOI8-RU), where KOI8-U itself (RFC 2319) has box drawing.
// Windows follows older editions of a few: ISO-8859-7 of 1987 (ʽ and ʼ at 0xA1 and 0xA2, where
// the edition of 2003 has ‘ and ’), the overline for ISO-8859-8's macron, the Ohm sign for Mac
// Roman's Omega, and Mac Cyrillic before Mac OS 9 (¢, ∂ and ¤ where it now has Ґ, ґ and €).
bool OlderEditionOnWindows(int number, unsigned char byte) {
    static const std::set<std::pair<int, unsigned char>> older = {
        {21866, 0xAE}, {21866, 0xBE}, {28597, 0xA1}, {28597, 0xA2}, {28598, 0xAF},
        {10000, 0xBD}, {10007, 0xA2}, {10007, 0xB6}, {10007, 0xFF}};
    return older.contains({number, byte});
}

std::optional<char32_t> SystemCharacter(int number, unsigned char byte) {
    if (OlderEditionOnWindows(number, byte)) {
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
// Windows the micro sign. ICU has no ISO-8859-16.
std::optional<char32_t> SystemCharacter(int number, unsigned char byte) {
    static const std::map<int, const char*> names = {{1250, "windows-1250"},
                                                     {1251, "windows-1251"},
                                                     {1252, "windows-1252"},
                                                     {1253, "windows-1253"},
                                                     {1254, "windows-1254"},
                                                     {1257, "windows-1257"},
                                                     {20866, "KOI8-R"},
                                                     {21866, "KOI8-U"},
                                                     {28592, "ISO-8859-2"},
                                                     {28593, "ISO-8859-3"},
                                                     {28594, "ISO-8859-4"},
                                                     {28595, "ISO-8859-5"},
                                                     {28596, "ISO-8859-6"},
                                                     {28597, "ISO-8859-7"},
                                                     {28598, "ISO-8859-8"},
                                                     {28599, "ISO-8859-9"},
                                                     {28600, "ISO-8859-10"},
                                                     {28601, "ISO-8859-11"},
                                                     {28603, "ISO-8859-13"},
                                                     {28604, "ISO-8859-14"},
                                                     {28606, "ISO-8859-16"},
                                                     {28605, "ISO-8859-15"},
                                                     {866, "IBM866"},
                                                     {850, "IBM850"},
                                                     {852, "IBM852"},
                                                     {855, "IBM855"},
                                                     {10000, "macintosh"},
                                                     {10007, "x-mac-cyrillic"},
                                                     {10029, "x-mac-centraleurroman"}};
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

#if defined(_WIN32)
// The numbers given the ISO-8859 parts Windows has none for are none of its own code pages.
TEST(CodePage, NumbersWindowsHasNoneForAreNoneOfItsOwn) {
    for (const int number : {28600, 28601, 28604, 28606}) {
        EXPECT_TRUE(CodePage::Numbered(number)) << number;
        EXPECT_FALSE(::IsValidCodePage(static_cast<UINT>(number))) << number;
    }
}
#endif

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
