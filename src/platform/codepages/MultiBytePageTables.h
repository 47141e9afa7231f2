#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// How a multibyte code page's bytes form characters.
enum class MultiByteForm {
    DoubleByte, // a lead byte and a trail: Shift_JIS, Big5, EUC-KR, Johab
    EucJp,      // and 8F with two more for JIS X 0212
    Gb18030,    // and four bytes, lead, digit, lead, digit, for every other code point
    Iso2022Jp,  // seven bits, JIS X 0208 between escape sequences
    Iso2022Kr,  // seven bits, KS X 1001 between SO and SI
};

// The trail bytes one lead byte takes, from `first` to `last` (none where `first` > `last`), and
// where their characters start in the page's array; 0 there where a pair is none.
struct TrailRange {
    unsigned char first;
    unsigned char last;
    std::uint32_t offset;
};

// GB18030's four-byte sequences counted from 81 30 81 30: `count` of them from `index` on are the
// characters from `first` on.
struct FourByteRun {
    std::uint32_t index;
    char16_t first;
    std::uint16_t count;
};

struct MultiBytePageTable {
    int number;
    const char* name;
    MultiByteForm form;
    // The character of each byte from 0x80 on that is one alone; 0 where none.
    const char16_t* singles;
    // By lead byte; for ISO-2022 by the first byte of a pair.
    const TrailRange* pairs;
    // EUC-JP's three-byte sequences after 8F, by their second byte; nullptr elsewhere.
    const TrailRange* triples;
    const char16_t* characters;
    std::span<const FourByteRun> fourBytes;
};

extern const std::array<MultiBytePageTable, 8> kMultiBytePageTables;

// What ISO-2022 writes around a run of its double-byte set, and ISO-2022-KR once at the start.
struct Iso2022Shifts {
    std::string_view in;
    std::string_view out;
};
inline constexpr Iso2022Shifts kIso2022JpShifts{"\x1b$B", "\x1b(B"};
inline constexpr Iso2022Shifts kIso2022KrShifts{"\x0e", "\x0f"};
inline constexpr std::string_view kIso2022KrHeader = "\x1b$)C";

// What the decoder and the encoder share.
inline constexpr char32_t kStandIns = 0xF700;
// GB18030's four-byte sequences from 90 30 81 30 on are U+10000 on.
inline constexpr std::uint32_t kSupplementaryIndex = 189000;
// Past a piece's end: the eight bytes of ASCII written whole, and a sequence begun in the piece.
inline constexpr std::size_t kSlack = 16;
inline constexpr std::size_t kPiece = std::size_t{64} << 10;
inline constexpr std::size_t kSmallestPiece = 256;

// How many more bytes to turn into `out` at once, each taking at most `perByte` there: a piece of
// at most kPiece bytes, smaller where that lets it fit into what the string already holds, and
// the string grown by half where not even a small one does.
std::size_t PieceFitting(std::string& out, std::size_t left, std::size_t perByte);
