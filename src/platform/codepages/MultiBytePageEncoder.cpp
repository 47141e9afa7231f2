#include "MultiBytePage.h"
#include "MultiBytePageTables.h"
#include "encodings/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

// The most bytes of the page one byte of UTF-8 becomes: for a page without shifts a character's
// bytes are at most as many as its UTF-8's, but for EUC-JP's three bytes of JIS X 0212 and
// GB18030's four for characters of two bytes of UTF-8; ISO-2022 writes an ASCII character after a
// run as a shift and the character.
std::size_t MostBytesPerUtf8Byte(MultiByteForm form) {
    switch (form) {
    case MultiByteForm::DoubleByte:
        return 1;
    case MultiByteForm::EucJp:
    case MultiByteForm::Gb18030:
        return 2;
    case MultiByteForm::Iso2022Jp:
    case MultiByteForm::Iso2022Kr:
        break;
    }
    return 4;
}

struct Decoded {
    char32_t character;
    std::size_t length; // 0: none of two or three bytes starts there
};

// A sequence of two or three bytes at `bytes` (which has four at least), well-formed but for a
// surrogate.
Decoded TwoOrThreeByteCharacter(const unsigned char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    if ((word & 0xC0C0F0) == 0x8080E0) {
        // A surrogate is left to the table, where it has no bytes.
        const char32_t c = (word & 0x0F) << 12 | (word >> 2 & 0xFC0) | (word >> 16 & 0x3F);
        if (c >= 0x800) {
            return {c, 3};
        }
    } else if ((word & 0xC0E0) == 0x80C0 && (word & 0xFF) >= 0xC2) {
        return {(word & 0x1F) << 6 | (word >> 8 & 0x3F), 2};
    }
    return {0, 0};
}

std::uint32_t FourBytesOf(std::uint32_t index) {
    return (0x81u + index / 12600) << 24 | (0x30u + index / 1260 % 10) << 16 |
           (0x81u + index / 10 % 126) << 8 | (0x30u + index % 10);
}

void AddRows(const MultiBytePageTable& table, const TrailRange* rows, std::uint32_t prefix,
             std::vector<std::uint32_t>& bytes) {
    for (std::uint32_t first = 0; first < 256; ++first) {
        const TrailRange& row = rows[first];
        for (std::uint32_t trail = row.first; trail <= row.last; ++trail) {
            const char16_t c = table.characters[row.offset + trail - row.first];
            if (c != 0) {
                bytes[c] = prefix | first << 8 | trail;
            }
        }
    }
}

std::vector<std::uint32_t> BytesOfEachCharacter(const MultiBytePageTable& table) {
    std::vector<std::uint32_t> bytes(0x10000, 0);
    for (std::uint32_t byte = 0x80; byte < 0x100; ++byte) {
        if (const char16_t c = table.singles[byte - 0x80]) {
            bytes[c] = byte;
        }
    }
    AddRows(table, table.pairs, 0, bytes);
    if (table.triples) {
        AddRows(table, table.triples, 0x8F0000, bytes);
    }
    for (const FourByteRun& run : table.fourBytes) {
        for (std::uint32_t k = 0; k < run.count; ++k) {
            bytes[run.first + k] = FourBytesOf(run.index + k);
        }
    }
    return bytes;
}

// Made once for each page, the first time one of its encoders is.
const std::vector<std::uint32_t>& BytesOfEachCharacterIn(const MultiBytePageTable& table) {
    static std::array<std::once_flag, kMultiBytePageTables.size()> made;
    static std::array<std::vector<std::uint32_t>, kMultiBytePageTables.size()> bytes;
    const auto page = static_cast<std::size_t>(&table - kMultiBytePageTables.data());
    std::call_once(made[page], [&] { bytes[page] = BytesOfEachCharacter(table); });
    return bytes[page];
}

void Write(std::string_view bytes, char*& to) {
    for (const char byte : bytes) {
        *to++ = byte;
    }
}

// The bytes packed most significant first, without the leading zeros.
void WritePacked(std::uint32_t packed, char*& to) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        if ((packed >> shift) != 0 || shift == 0) {
            *to++ = static_cast<char>(packed >> shift);
        }
    }
}

// A character's bytes as MultiBytePageEncoder::units_ holds them.
std::uint32_t UnitOf(std::uint32_t packed) {
    char bytes[4] = {};
    char* to = bytes;
    WritePacked(packed, to);
    std::uint32_t unit;
    std::memcpy(&unit, bytes, sizeof unit);
    const auto length = static_cast<std::uint32_t>(to - bytes);
    return length < 4 ? unit | length << 24 : 0;
}

std::vector<std::uint32_t> UnitsOfEachCharacter(const std::vector<std::uint32_t>& bytes) {
    std::vector<std::uint32_t> units(bytes.size());
    for (std::uint32_t c = 0; c < units.size(); ++c) {
        if (c < 0x80) {
            units[c] = UnitOf(c);
        } else if (c >= 0xF780 && c <= 0xF7FF) {
            units[c] = UnitOf(c - kStandIns);
        } else if (bytes[c] != 0 && (c < 0xD800 || c > 0xDFFF)) {
            units[c] = UnitOf(bytes[c]);
        }
    }
    return units;
}

const std::vector<std::uint32_t>& UnitsOfEachCharacterIn(const MultiBytePageTable& table) {
    static std::array<std::once_flag, kMultiBytePageTables.size()> made;
    static std::array<std::vector<std::uint32_t>, kMultiBytePageTables.size()> units;
    const auto page = static_cast<std::size_t>(&table - kMultiBytePageTables.data());
    std::call_once(made[page],
                   [&] { units[page] = UnitsOfEachCharacter(BytesOfEachCharacterIn(table)); });
    return units[page];
}

} // namespace

MultiBytePageEncoder::MultiBytePageEncoder(MultiBytePage page)
    : table_(page.table_)
    , bytes_(&BytesOfEachCharacterIn(*page.table_))
    , units_(page.Stateful() ? nullptr : &UnitsOfEachCharacterIn(*page.table_)) {}

bool MultiBytePageEncoder::Holds(char32_t c) const {
    if (c < 0x80 || (c >= 0xF780 && c <= 0xF7FF)) {
        return true;
    }
    if (MultiBytePage(*table_).Stateful() && c >= kStandIns && c < 0xF780) {
        return true; // bytes of a run that form no pair
    }
    if (c < 0x10000) {
        return (*bytes_)[c] != 0;
    }
    return table_->form == MultiByteForm::Gb18030 && c <= 0x10FFFF;
}

// Written straight into the string, sized for the most it can grow to: four bytes for each byte of
// UTF-8 (an ASCII character after a run of ISO-2022, a shift and the character).
void MultiBytePageEncoder::Append(std::string_view utf8, std::string& out) {
    const std::size_t start = out.size();
    const bool headerDue = table_->form == MultiByteForm::Iso2022Kr && !started_;
    AppendCharacters(utf8, out);
    if (headerDue) {
        HoldUntilAPair(out, start);
    }
}

// ISO-2022-KR's header opens a text that has a pair of KS X 1001, and only such a text: what
// comes before the first pair waits for it, or for the end.
void MultiBytePageEncoder::HoldUntilAPair(std::string& out, std::size_t start) {
    if (!started_) {
        held_.append(out, start);
        out.resize(start);
        return;
    }
    out.insert(start, std::string(kIso2022KrHeader) + held_);
    held_.clear();
}

void MultiBytePageEncoder::AppendCharacters(std::string_view utf8, std::string& out) {
    if (fault_) {
        return;
    }
    utf8.remove_prefix(FinishPending(utf8, out));
    const auto* from = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    const bool stateful = MultiBytePage(*table_).Stateful();
    const std::size_t perByte = MostBytesPerUtf8Byte(table_->form);
    // In pieces, so that the room each asks for stays small and within what the string holds.
    std::size_t i = 0;
    while (i < n && !fault_ && pending_.empty()) {
        const std::size_t piece = PieceFitting(out, n - i, perByte);
        const std::size_t old = out.size();
        out.resize(old + perByte * piece + kSlack);
        char* to = out.data() + old;
        i = stateful ? EncodeCharacters(from, i, i + piece, n, to)
                     : EncodeTable(from, i, i + piece, n, to);
        out.resize(static_cast<std::size_t>(to - out.data()));
    }
}

// A page without shifts: ASCII eight bytes at a time, two- and three-byte characters looked up at
// once, anything else by EncodeCharacters. Encodes the characters that start from `i` up to `end`
// (they may run on to `n`); returns where it stopped: `n` at a fault or once the rest is pending.
std::size_t MultiBytePageEncoder::EncodeTable(const unsigned char* from, std::size_t i,
                                              std::size_t end, std::size_t n, char*& to) {
    const std::uint32_t* units = units_->data();
    const bool fourBytes = table_->form == MultiByteForm::Gb18030;
    // Eight bytes are enough for any character and a word of ASCII; the last few go character
    // by character.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::size_t wordsEnd = std::min(end, n < kWord ? 0 : n - kWord + 1);
    // Moved on in a local, so that no store through `to` needs to be read back.
    char* out = to;
    while (i < wordsEnd) {
        if (from[i] < 0x80) {
            // A run of ASCII eight bytes at a time; the word is written whole, and `out` moves on
            // past its ASCII only.
            std::uint64_t word;
            std::memcpy(&word, from + i, sizeof word);
            std::memcpy(out, &word, sizeof word);
            const std::uint64_t high = word & 0x8080808080808080u;
            const auto ascii =
                high == 0 ? sizeof word : static_cast<std::size_t>(std::countr_zero(high) / 8);
            out += ascii;
            i += ascii;
            continue;
        }
        const auto [c, length] = TwoOrThreeByteCharacter(from + i);
        const std::uint32_t unit = units[c];
        if (length == 0 || unit >> 24 == 0) {
            // Through a copy, so that `out` itself stays where the loop keeps it.
            char* put = out;
            if (const std::size_t taken = fourBytes ? PutFourBytes(from + i, c, length, put) : 0) {
                out = put;
                i += taken;
                continue;
            }
            to = out;
            const std::size_t next = EncodeCharacters(from, i, i + 1, n, to);
            if (next == n) {
                return n;
            }
            out = to;
            i = next;
            continue;
        }
        std::memcpy(out, &unit, sizeof unit);
        out += unit >> 24;
        i += length;
    }
    to = out;
    return i < end ? EncodeCharacters(from, i, end, n, to) : i;
}

// GB18030's four bytes, for the character `c` of `length` bytes of UTF-8 or, where `length` is 0,
// for the four bytes of UTF-8 at `utf8`; returns how many bytes of UTF-8 it took, 0 where the
// character has no four bytes or the bytes are none.
std::size_t MultiBytePageEncoder::PutFourBytes(const unsigned char* utf8, char32_t c,
                                               std::size_t length, char*& to) const {
    if (length != 0) {
        const std::uint32_t packed = c < 0xD800 || c > 0xDFFF ? (*bytes_)[c] : 0;
        if (packed == 0) {
            return 0;
        }
        WritePacked(packed, to);
        return length;
    }
    std::uint32_t word;
    std::memcpy(&word, utf8, sizeof word);
    if ((word & 0xC0C0C0F8) != 0x808080F0) {
        return 0;
    }
    const char32_t supplementary = (word & 0x07) << 18 | (word >> 8 & 0x3F) << 12 |
                                   (word >> 16 & 0x3F) << 6 | (word >> 24 & 0x3F);
    if (supplementary < 0x10000 || supplementary > 0x10FFFF) {
        return 0;
    }
    WritePacked(FourBytesOf(kSupplementaryIndex + (supplementary - 0x10000)), to);
    return 4;
}

// Character by character, as any page writes them.
std::size_t MultiBytePageEncoder::EncodeCharacters(const unsigned char* from, std::size_t i,
                                                   std::size_t end, std::size_t n, char*& to) {
    const std::string_view utf8(reinterpret_cast<const char*>(from), n);
    const bool plainAscii = !MultiBytePage(*table_).Stateful();
    while (i < end) {
        if (from[i] < 0x80) {
            if (plainAscii) {
                *to++ = static_cast<char>(from[i]);
            } else {
                Put(from[i], to);
            }
            ++i;
            continue;
        }
        const std::string_view rest = utf8.substr(i);
        const std::size_t length = WellFormedSequenceAt(rest);
        if (length == 0) {
            if (CouldBecomeSequence(rest)) {
                pending_.assign(rest);
            } else {
                fault_ = kNotUtf8;
            }
            return n;
        }
        if (!Put(DecodeUtf8Sequence(rest.substr(0, length)), to)) {
            return n;
        }
        i += length;
    }
    return i;
}

std::size_t MultiBytePageEncoder::FinishPending(std::string_view utf8, std::string& out) {
    std::size_t taken = 0;
    while (!pending_.empty() && taken < utf8.size()) {
        pending_ += utf8[taken++];
        if (CouldBecomeSequence(pending_)) {
            continue;
        }
        if (WellFormedSequenceAt(pending_) == 0) {
            fault_ = kNotUtf8;
        } else {
            char bytes[16];
            char* to = bytes;
            if (Put(DecodeUtf8Sequence(pending_), to)) {
                out.append(bytes, static_cast<std::size_t>(to - bytes));
            }
        }
        pending_.clear();
    }
    return taken;
}

bool MultiBytePageEncoder::Put(char32_t c, char*& to) {
    if (!Holds(c)) {
        fault_ = c;
        return false;
    }
    if (MultiBytePage(*table_).Stateful()) {
        PutIso2022(c, c < 0x10000 ? (*bytes_)[c] : 0, to);
    } else if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c >= 0xF780 && c <= 0xF7FF) {
        *to++ = static_cast<char>(c - kStandIns);
    } else if (c >= 0x10000) {
        WritePacked(FourBytesOf(kSupplementaryIndex + (c - 0x10000)), to);
    } else {
        WritePacked((*bytes_)[c], to);
    }
    return true;
}

// ASCII out of a run, a pair in one, and a stand-in as its byte wherever it is.
void MultiBytePageEncoder::PutIso2022(char32_t c, std::uint32_t pair, char*& to) {
    const Iso2022Shifts& shifts =
        table_->form == MultiByteForm::Iso2022Jp ? kIso2022JpShifts : kIso2022KrShifts;
    if (c >= kStandIns && c <= 0xF7FF) {
        *to++ = static_cast<char>(c - kStandIns);
    } else if (c < 0x80) {
        if (in_) {
            Write(shifts.out, to);
            in_ = false;
        }
        *to++ = static_cast<char>(c);
    } else {
        started_ = true;
        if (!in_) {
            Write(shifts.in, to);
            in_ = true;
        }
        *to++ = static_cast<char>(pair >> 8);
        *to++ = static_cast<char>(pair & 0xFF);
    }
}

void MultiBytePageEncoder::End(std::string& out) {
    if (!pending_.empty() && !fault_) {
        fault_ = kNotUtf8;
    }
    out += held_;
    held_.clear();
    if (fault_ || !in_) {
        return;
    }
    out += table_->form == MultiByteForm::Iso2022Jp ? kIso2022JpShifts.out : kIso2022KrShifts.out;
    in_ = false;
}

void MultiBytePageEncoder::End() {
    std::string closing;
    End(closing);
    if (!closing.empty()) {
        fault_ = kNotUtf8;
    }
}
