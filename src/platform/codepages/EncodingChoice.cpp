#include "EncodingChoice.h"

#include "MultiBytePage.h"

#include <QChar>
#include <algorithm>
#include <string>

namespace {

// How often each small Cyrillic letter occurs in running text, per ten thousand letters
// (Russian, with Ukrainian і, ї, є, ґ): letters, not their bytes, are what the code pages share.
int LetterFrequency(char32_t small) {
    static constexpr std::u32string_view kLetters = U"оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъёіїєґ";
    static constexpr int kFrequency[] = {1097, 845, 801, 735, 670, 626, 547, 473, 454, 440,
                                         349,  321, 298, 281, 262, 201, 190, 174, 170, 165,
                                         159,  144, 121, 97,  94,  73,  64,  48,  36,  32,
                                         26,   4,   13,  400, 60,  40,  2};
    const std::size_t at = kLetters.find(small);
    return at == std::u32string_view::npos ? 0 : kFrequency[at];
}

// Capitals count as their small letters: reading a text in the wrong one of KOI8 and
// Windows-1251 swaps the cases, and a notice in capitals is as common as running text.
std::uint64_t Likeness(char32_t c) {
    return LetterFrequency(QChar::toLower(c));
}

std::uint64_t Score(const CodePage& page, const ByteCounts& counts) {
    std::uint64_t score = 0;
    for (int byte = 0x80; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        score += counts.Of(b) * Likeness(page.CharacterOf(b));
    }
    return score;
}

// A detector's view of a text with fewer bytes above ASCII than this rests on too little to
// overrule the user's own code pages.
constexpr std::uint64_t kEnoughToTrust = 64;

std::uint64_t BytesAboveAscii(const ByteCounts& counts) {
    std::uint64_t n = 0;
    for (int byte = 0x80; byte < 256; ++byte) {
        n += counts.Of(static_cast<unsigned char>(byte));
    }
    return n;
}

// What running text is made of: letters, and the quotation marks, dashes, spaces and currency
// signs between them. A wrong code page turns letters into other symbols.
bool Plausible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_Dash:
    case QChar::Separator_Space:
    case QChar::Symbol_Currency:
        return true;
    default:
        return QChar::isLetter(c);
    }
}

std::uint64_t PlausibleBytes(const CodePage& page, const ByteCounts& counts) {
    std::uint64_t plausible = 0;
    for (int byte = 0x80; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        plausible += Plausible(page.CharacterOf(b)) ? counts.Of(b) : 0;
    }
    return plausible;
}

// Whether every byte above ASCII the text holds is the same character in both.
bool ReadAlike(const CodePage& a, const CodePage& b, const ByteCounts& counts) {
    for (int byte = 0x80; byte < 256; ++byte) {
        const auto at = static_cast<unsigned char>(byte);
        if (counts.Of(at) > 0 && a.CharacterOf(at) != b.CharacterOf(at)) {
            return false;
        }
    }
    return true;
}

// Those of the candidates that read the most of the text as running text.
std::vector<CodePage> MostPlausible(std::span<const CodePage> candidates,
                                    const ByteCounts& counts) {
    std::uint64_t most = 0;
    std::vector<CodePage> best;
    for (const CodePage& page : candidates) {
        const std::uint64_t plausible = PlausibleBytes(page, counts);
        if (best.empty() || plausible > most) {
            best.clear();
            most = plausible;
        }
        if (plausible == most) {
            best.push_back(page);
        }
    }
    return best;
}

} // namespace

bool ReadsAsCharacters(std::string_view sample, FileEncoding multiByteCodePage) {
    const auto page = MultiBytePage::Numbered(multiByteCodePage.codePage);
    if (!page) {
        return false;
    }
    MultiBytePageDecoder decoder(*page);
    std::string text;
    decoder.Append(sample, text);
    // A stand-in, U+F780 to U+F7FF, is EF 9E 80 to EF 9F BF in UTF-8.
    for (std::size_t at = text.find('\xEF'); at != std::string::npos;
         at = text.find('\xEF', at + 1)) {
        const auto second = static_cast<unsigned char>(at + 1 < text.size() ? text[at + 1] : 0);
        if (second == 0x9E || second == 0x9F) {
            return false;
        }
    }
    return true;
}

CodePage LikeliestCodePage(std::span<const CodePage> candidates, const ByteCounts& counts) {
    return *std::max_element(candidates.begin(), candidates.end(),
                             [&counts](const CodePage& a, const CodePage& b) {
                                 return Score(a, counts) < Score(b, counts);
                             });
}

FileEncoding ChooseEncoding(const Utf8Census& census, const ByteCounts& counts,
                            std::span<const CodePage> candidates,
                            std::optional<FileEncoding> detected) {
    // A detector names one of them only when every sequence of its bytes is one of the page's;
    // ISO-2022 is ASCII, so UTF-8 too, told by its escape sequences.
    const auto multiByte = detected && IsMultiByteCodePage(*detected)
                               ? MultiBytePage::Numbered(detected->codePage)
                               : std::nullopt;
    if (multiByte && multiByte->Stateful()) {
        return *detected;
    }
    if (census.Valid() || census.MostlyUtf8()) {
        return FileEncoding::Utf8;
    }
    if (multiByte) {
        return *detected;
    }
    const auto page = detected && detected->form == FileEncoding::Form::CodePage
                          ? CodePage::Numbered(detected->codePage)
                          : std::nullopt;
    if (page) {
        for (const CodePage& candidate : candidates) {
            if (ReadAlike(candidate, *page, counts)) {
                return FileEncoding::InCodePage(candidate.Number());
            }
        }
        if (BytesAboveAscii(counts) >= kEnoughToTrust ||
            (!candidates.empty() &&
             PlausibleBytes(*page, counts) >=
                 PlausibleBytes(MostPlausible(candidates, counts).front(), counts))) {
            return *detected;
        }
    }
    if (candidates.empty()) {
        return FileEncoding::Bytes;
    }
    return FileEncoding::InCodePage(
        LikeliestCodePage(MostPlausible(candidates, counts), counts).Number());
}
