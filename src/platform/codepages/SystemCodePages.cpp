/*
 * Guesses which older encodings a text may be in, from a language or from Windows' ANSI code page.
 * For one-byte pages a locale becomes one Windows code page number, which is widened for Cyrillic
 * and then looked up as CodePage objects. The East Asian pages take a separate path and come back
 * as a FileEncoding. On Windows the two system functions start from GetACP; elsewhere they pass
 * the system locale to the language functions.
 */
#include "SystemCodePages.h"

#include <utility>

namespace {

constexpr int kWestern = 1252;
constexpr int kCyrillic = 1251;
// Marks the languages without a one-byte page. It passes through CodePagesFor like any other
// number and counts on finding no page there, so the list stays empty.
constexpr int kMultiByte = 0;

int WindowsCodePageOf(const QLocale& locale) {
    using L = QLocale;
    static const std::vector<std::pair<int, std::vector<L::Language>>> byCodePage = {
        {1250,
         {L::Czech, L::Polish, L::Slovak, L::Hungarian, L::Slovenian, L::Croatian, L::Romanian,
          L::Bosnian, L::Albanian}},
        {kCyrillic,
         {L::Russian, L::Ukrainian, L::Belarusian, L::Bulgarian, L::Macedonian, L::Serbian,
          L::Kazakh, L::Kyrgyz, L::Tatar, L::Mongolian}},
        {1253, {L::Greek}},
        {1254, {L::Turkish, L::Azerbaijani}},
        {1255, {L::Hebrew, L::Yiddish}},
        {1256, {L::Arabic, L::Persian, L::Urdu}},
        {1257, {L::Estonian, L::Latvian, L::Lithuanian}},
        {1258, {L::Vietnamese}},
        {874, {L::Thai}},
        {kMultiByte, {L::Chinese, L::Japanese, L::Korean}},
    };
    // Must come before the table, where Serbian stands in the Cyrillic row: Serbian in Latin
    // script gives 1250, otherwise 1251.
    if (locale.language() == L::Serbian && locale.script() == L::LatinScript) {
        return 1250;
    }
    for (const auto& [codePage, languages] : byCodePage) {
        if (std::find(languages.begin(), languages.end(), locale.language()) != languages.end()) {
            return codePage;
        }
    }
    return kWestern;
}

// A Cyrillic text may as well be in KOI8 (KOI8-U for Ukrainian) or in DOS's code page.
std::vector<CodePage> CodePagesFor(int codePage, const QLocale& locale) {
    std::vector<int> numbers{codePage};
    if (codePage == kCyrillic) {
        // The order is kept in the result, so 1251 stays the first guess. Ukrainian gives 1251,
        // 21866, 866; Russian or Bulgarian gives 1251, 20866, 866.
        numbers = {kCyrillic, locale.language() == QLocale::Ukrainian ? 21866 : 20866, 866};
    }
    std::vector<CodePage> pages;
    for (const int number : numbers) {
        // A number without a page is left out instead of failing, so the result may be shorter
        // than the list or empty.
        if (const auto page = CodePage::Numbered(number)) {
            pages.push_back(*page);
        }
    }
    return pages;
}

} // namespace

std::vector<CodePage> CodePagesOfLanguage(const QLocale& locale) {
    return CodePagesFor(WindowsCodePageOf(locale), locale);
}

std::optional<FileEncoding> MultiByteCodePageOfLanguage(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Japanese:
        return FileEncoding::InMultiByteCodePage(932);
    case QLocale::Korean:
        return FileEncoding::InMultiByteCodePage(949);
    // Either the script or the territory is enough: Taiwan gives 950 whatever the script, and
    // mainland China in simplified characters gives 54936.
    case QLocale::Chinese:
        // Traditional characters are Taiwan's and Hong Kong's, in Big5.
        return FileEncoding::InMultiByteCodePage(locale.script() == QLocale::TraditionalHanScript ||
                                                         locale.territory() == QLocale::Taiwan ||
                                                         locale.territory() == QLocale::HongKong
                                                     ? 950
                                                     : 54936);
    default:
        return std::nullopt;
    }
}

#if defined(Q_OS_WIN)
#include <windows.h>

std::vector<CodePage> SystemCodePages() {
    // The code page comes from Windows and the locale only picks the KOI8 variant, so the two may
    // disagree: 1251 under an English locale gives 20866 as the second page.
    return CodePagesFor(static_cast<int>(::GetACP()), QLocale::system());
}

// Windows' 936 is GBK, which GB18030 holds.
std::optional<FileEncoding> SystemMultiByteCodePage() {
    const int number = static_cast<int>(::GetACP());
    if (number == 936) {
        return FileEncoding::InMultiByteCodePage(54936);
    }
    return number == 932 || number == 949 || number == 950
               ? std::optional(FileEncoding::InMultiByteCodePage(number))
               : std::nullopt;
}
#else
std::vector<CodePage> SystemCodePages() {
    return CodePagesOfLanguage(QLocale::system());
}

std::optional<FileEncoding> SystemMultiByteCodePage() {
    return MultiByteCodePageOfLanguage(QLocale::system());
}
#endif
