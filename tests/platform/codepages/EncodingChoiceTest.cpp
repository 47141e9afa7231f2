/*
 * Checks how an encoding is picked for bytes of unknown origin, from the code pages of a user's
 * language to the final choice. Most texts are written in UTF-8 here, turned into the bytes of a
 * known code page by Encoded, and tallied in ByteCounts; the choice made from the tallies must
 * lead back to that code page. The detector itself is not run: its answer is given as a plain
 * value in the cases, and only its reading of charset names is tested.
 */
#include "codepages/EncodingChoice.h"

#include "codepages/EncodingDetector.h"
#include "codepages/SystemCodePages.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reduces pages to their numbers in the same order, so that a comparison also checks which page
// comes first and a failure prints plain integers.
std::vector<int> Numbers(const std::vector<CodePage>& pages) {
    std::vector<int> numbers;
    for (const CodePage& page : pages) {
        numbers.push_back(page.Number());
    }
    return numbers;
}

// Each number must be one CodePage::Numbered knows, as the result is dereferenced without a check.
// The order of the numbers is kept.
std::vector<CodePage> Pages(const std::vector<int>& numbers) {
    std::vector<CodePage> pages;
    for (const int number : numbers) {
        pages.push_back(*CodePage::Numbered(number));
    }
    return pages;
}

// The text must lie wholly within the code page: the encoder stops at the first character it lacks
// and Fault is not asked here, so a wrong pairing would give shortened bytes without a failure.
std::string Encoded(const std::string& utf8, int codePage) {
    CodePageEncoder encoder(*CodePage::Numbered(codePage));
    std::string bytes;
    encoder.Append(utf8, bytes);
    return bytes;
}

TEST(SystemCodePages, EachLanguageHasItsWindowsCodePages) {
    // Script counts as well as language: Serbian in Latin letters gets 1250, not a Cyrillic page.
    // The empty lists are for languages whose system code page is multi-byte; those are looked up
    // by MultiByteCodePageOfLanguage instead.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"de_DE", {1252}},
        {"en_US", {1252}},
        {"C", {1252}},
        {"pl_PL", {1250}},
        {"cs_CZ", {1250}},
        {"sr_Latn_RS", {1250}},
        {"ru_RU", {1251, 20866, 866}},
        {"uk_UA", {1251, 21866, 866}},
        {"bg_BG", {1251, 20866, 866}},
        {"el_GR", {1253}},
        {"tr_TR", {1254}},
        {"he_IL", {1255}},
        {"ar_EG", {1256}},
        {"lt_LT", {1257}},
        {"vi_VN", {1258}},
        {"th_TH", {874}},
        {"ja_JP", {}},
        {"zh_CN", {}},
        {"ko_KR", {}},
    };
    for (const auto& [locale, numbers] : cases) {
        EXPECT_EQ(Numbers(CodePagesOfLanguage(QLocale(locale))), numbers) << locale;
    }
}

// Real Cyrillic texts, each written in every code page it is commonly found in, are read in the
// one they were written in: prose, verse, a notice in capitals, a greeting, Ukrainian and
// Bulgarian, text among ASCII.
TEST(EncodingChoice, ACyrillicTextIsReadInTheCodePageItWasWrittenIn) {
    const std::vector<int> russian{1251, 20866, 866};
    // DOS's Cyrillic code page has no Ukrainian letters; it is still among the candidates.
    const std::vector<int> ukrainian{1251, 21866};
    const std::pair<std::string, std::vector<int>> texts[] = {
        {"Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива "
         "по-своему.",
         russian},
        {"Я помню чудное мгновенье: передо мной явилась ты, как мимолетное виденье, как гений "
         "чистой красоты.",
         russian},
        {"Мой дядя самых честных правил, когда не в шутку занемог, он уважать себя заставил и "
         "лучше выдумать не мог.",
         russian},
        {"ВНИМАНИЕ! ЗАВТРА С 9:00 ДО 18:00 ГОРЯЧЕЙ ВОДЫ НЕ БУДЕТ.", russian},
        {"Привет, мир", russian},
        {"ОШИБКА", russian},
        {"СЪЕЗД", russian},
        {"Москва", russian},
        {"Версия 2.0 (release notes): исправлены ошибки при сохранении файлов.", russian},
        {"Як умру, то поховайте мене на могилі серед степу широкого на Вкраїні милій.", ukrainian},
        {"България е държава в Югоизточна Европа, на Балканския полуостров.", russian},
    };
    // The list paired with a text says which code pages to write it in, and also picks the KOI8
    // variant among the candidates: 21866 for the Ukrainian text, 20866 for the others. Three
    // candidates compete each time, so a Russian text is encoded three times and must be told
    // apart from two wrong readings on each pass.
    for (const auto& [text, codePages] : texts) {
        const std::vector<CodePage> candidates =
            Pages({1251, codePages == ukrainian ? 21866 : 20866, 866});
        for (const int written : codePages) {
            ByteCounts counts;
            // Only the tally is passed on, not the text, so the code page has to be recognised
            // from the counts alone, even for a single word such as "Москва".
            counts.Feed(Encoded(text, written));
            EXPECT_EQ(LikeliestCodePage(candidates, counts).Number(), written)
                << text << " written in " << written;
        }
    }
}

// UTF-8 wins when its sequences outnumber the stray bytes; else the likeliest code page; else,
// with none to try (a multi-byte system code page), the bytes as they are.
TEST(EncodingChoice, ChoosesUtf8ACodePageOrTheBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> candidates;
        FileEncoding expected;
        // What the detector is taken to have said. Cases that leave it out stand for a detector
        // with no answer.
        std::optional<FileEncoding> detected = std::nullopt;
    };
    // Long enough for the detector's answer to be taken even with no candidate to weigh it
    // against; the three-byte case below, with the same answer and no candidates, stays as bytes.
    const std::string greek = Encoded("Η Ελλάδα είναι χώρα της νοτιοανατολικής Ευρώπης, στο "
                                      "νοτιότερο άκρο της Βαλκανικής χερσονήσου.",
                                      28597);
    const std::string polish = Encoded("Zażółć gęślą jaźń", 1250);
    // The cases set the user's own code pages against the detector's answer. In "caf\xe9 s\xf3lo
    // \xe1gil" the three high bytes are é, ó and á in both 1252 and 28592, so the text reads the
    // same and the user's 1252 is kept. In the UTF-8 case two whole sequences, ü and ß, outnumber
    // the one stray 0xE9. The last case gives an answer that is no code page, and the candidate is
    // chosen as if nothing had been detected.
    const Case cases[] = {
        {"ASCII", "plain", {1252}, FileEncoding::Utf8},
        {"UTF-8 with a stray byte", "\xc3\xbc\xc3\x9f caf\xe9", {1252}, FileEncoding::Utf8},
        {"Windows-1252",
         "\x93"
         "Caf\xe9\x94 \x80",
         {1252},
         FileEncoding::InCodePage(1252)},
        {"Windows-1252, no code page to try",
         "\x93"
         "Caf\xe9\x94",
         {},
         FileEncoding::Bytes},
        {"KOI8-R",
         Encoded("Привет, мир", 20866),
         {1251, 20866, 866},
         FileEncoding::InCodePage(20866)},
        {"detected, long enough",
         greek,
         {1252},
         FileEncoding::InCodePage(28597),
         FileEncoding::InCodePage(28597)},
        {"detected, long enough, no code page to try",
         greek,
         {},
         FileEncoding::InCodePage(28597),
         FileEncoding::InCodePage(28597)},
        {"detected, short, no code page to try",
         "\xc2\xe5\xea",
         {},
         FileEncoding::Bytes,
         FileEncoding::InCodePage(28597)},
        {"the user's own where it reads alike",
         "caf\xe9 s\xf3lo \xe1gil",
         {1252},
         FileEncoding::InCodePage(1252),
         FileEncoding::InCodePage(28592)},
        {"the user's own where a short text reads as more words in it",
         polish,
         {1250},
         FileEncoding::InCodePage(1250),
         FileEncoding::InCodePage(1252)},
        {"the detected where a short text reads as many words in it",
         Encoded("Ελλάδα", 28597),
         {1252},
         FileEncoding::InCodePage(28597),
         FileEncoding::InCodePage(28597)},
        {"a name of no code page",
         polish,
         {1250},
         FileEncoding::InCodePage(1250),
         FileEncoding::Utf16LittleEndian},
    };
    for (const Case& c : cases) {
        // Both tallies must be fed the same bytes, since the choice sees only them and the two
        // lists of suggestions. The census is ended before it is used.
        Utf8Census census;
        ByteCounts counts;
        census.Feed(c.bytes);
        census.End();
        counts.Feed(c.bytes);
        EXPECT_EQ(ChooseEncoding(census, counts, Pages(c.candidates), c.detected), c.expected)
            << c.name;
    }
}

// Where the detector says nothing, a Japanese, Chinese or Korean user's own code page is tried:
// it is taken when every byte from 0x80 up of the file's start reads as its characters.
TEST(SystemCodePages, AnEastAsianLanguageHasItsOwnCodePageWhichReadsItsTexts) {
    const std::pair<const char*, std::optional<FileEncoding>> languages[] = {
        {"ja_JP", FileEncoding::InMultiByteCodePage(932)},
        {"ko_KR", FileEncoding::InMultiByteCodePage(949)},
        {"zh_CN", FileEncoding::InMultiByteCodePage(54936)},
        {"zh_TW", FileEncoding::InMultiByteCodePage(950)},
        {"zh_HK", FileEncoding::InMultiByteCodePage(950)},
        {"de_DE", std::nullopt},
    };
    for (const auto& [locale, encoding] : languages) {
        EXPECT_EQ(MultiByteCodePageOfLanguage(QLocale(locale)), encoding) << locale;
    }
    // The first sample is five two-byte characters and a line break, which as ASCII needs no
    // pairing.
    const FileEncoding korean = FileEncoding::InMultiByteCodePage(949);
    EXPECT_TRUE(ReadsAsCharacters("\xbe\xc8\xb3\xe7\xc7\xcf\xbc\xbc\xbf\xe4\r\n", korean));
    // A sample may stop inside a character.
    EXPECT_TRUE(ReadsAsCharacters("\xbe\xc8\xb3", korean));
    // In 932 the byte 0xE9 opens a two-byte character, and the space after it cannot be its second
    // byte, so this Western text is turned down.
    EXPECT_FALSE(ReadsAsCharacters("caf\xe9 ", FileEncoding::InMultiByteCodePage(932)));
    // One good pair at the start is not enough: 0xFF 0xFF after it is no character, and the whole
    // sample fails.
    EXPECT_FALSE(ReadsAsCharacters("\xbe\xc8\xff\xff", korean));
}

// A name may lead to a wider encoding that reads the same text: ASCII becomes UTF-8, which has the
// same bytes for it, and ISO-8859-1 becomes 1252, which adds printable characters in 0x80 to 0x9F.
// A name with no counterpart, the empty one included, gives no encoding.
TEST(EncodingDetector, NamesAreReadAsTheCodePageThatHoldsWhatTheyName) {
    const std::pair<const char*, std::optional<FileEncoding>> cases[] = {
        {"UTF-8", FileEncoding::Utf8},
        {"ASCII", FileEncoding::Utf8},
        {"ISO-8859-1", FileEncoding::InCodePage(1252)},
        {"iso-8859-2", FileEncoding::InCodePage(28592)},
        {"TIS-620", FileEncoding::InCodePage(874)},
        {"KOI8-R", FileEncoding::InCodePage(20866)},
        {"MAC-CYRILLIC", FileEncoding::InCodePage(10007)},
        {"WINDOWS-1258", FileEncoding::InCodePage(1258)},
        {"VISCII", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, encoding] : cases) {
        EXPECT_EQ(EncodingOfCharsetName(name), encoding) << name;
    }
}

} // namespace
