#include "EncodingChoice.h"

#include <QChar>
#include <algorithm>

namespace {

// How often each small Cyrillic letter occurs in running text, per ten thousand letters
// (Russian, with Ukrainian і, ї, є, ґ): letters, not their bytes, are what the code pages share.
int LetterFrequency(char32_t small) {
    static constexpr std::u32string_view kLetters = U"оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъёіїєґ";
    static constexpr int kFrequency[] = {1097, 845, 801, 735, 670, 626, 547, 473, 454, 440, 349,
                                         321,  298, 281, 262, 201, 190, 174, 170, 165, 159, 144,
                                         121,  97,  94,  73,  64,  48,  36,  32,  26,  4,   13,
                                         400,  60,  40,  2};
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

} // namespace

CodePage LikeliestCodePage(std::span<const CodePage> candidates, const ByteCounts& counts) {
    return *std::max_element(candidates.begin(), candidates.end(),
                             [&counts](const CodePage& a, const CodePage& b) {
                                 return Score(a, counts) < Score(b, counts);
                             });
}

FileEncoding ChooseEncoding(const Utf8Census& census, const ByteCounts& counts,
                            std::span<const CodePage> candidates) {
    if (census.Valid() || census.MostlyUtf8()) {
        return FileEncoding::Utf8;
    }
    if (candidates.empty()) {
        return FileEncoding::Bytes;
    }
    return FileEncoding::InCodePage(LikeliestCodePage(candidates, counts).Number());
}
