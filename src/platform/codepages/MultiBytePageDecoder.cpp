#include "MultiBytePage.h"
#include "MultiBytePageTables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;
// The most bytes a sequence takes: ESC $ B and a pair.
constexpr std::size_t kLongestSequence = 5;
// The most UTF-8 one byte of a page becomes: a stand-in's three.
constexpr std::size_t kUtf8PerByte = 3;

bool IsDigit(unsigned char byte) {
    return byte >= 0x30 && byte <= 0x39;
}

std::string_view View(const unsigned char* bytes, std::size_t n) {
    return {reinterpret_cast<const char*>(bytes), n};
}

// Whether any of the eight bytes is `byte`.
bool HasByte(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t v = word ^ (kOnes * byte);
    return ((v - kOnes) & ~v & (kOnes << 7)) != 0;
}

char32_t Lookup(const MultiBytePageTable& table, const TrailRange& row, unsigned char trail) {
    return trail < row.first || trail > row.last ? 0
                                                 : table.characters[row.offset + trail - row.first];
}

// A character as UTF-8.
inline void PutUtf8(char32_t c, char*& to) {
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (c >> 12));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *to++ = static_cast<char>(0xF0 | (c >> 18));
        *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character of GB18030's four-byte sequence `index`, found among the page's runs.
char32_t InRuns(std::span<const FourByteRun> runs, std::uint32_t index) {
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), index,
                         [](std::uint32_t i, const FourByteRun& run) { return i < run.index; });
    if (after == runs.begin()) {
        return 0;
    }
    const FourByteRun& run = *(after - 1);
    return index < run.index + run.count ? run.first + (index - run.index) : 0;
}

// Blocks of 64 bytes are read with one bit for each byte: which are leads that take a trail, and
// from that, without going byte by byte, which bytes start a character.
constexpr std::size_t kBlock = 64;
// More ranges of leads than this and the page is read character by character.
constexpr std::size_t kMostLeadRanges = 4;

#if !defined(__SSE2__)
constexpr std::uint64_t kHighBits = 0x8080808080808080u;
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;

// The top bit of each of the eight bytes, as eight bits.
std::uint64_t TopBitsOf(std::uint64_t word) {
    return ((word & kHighBits) >> 7) * 0x0102040810204080u >> 56;
}
#endif

// A range of a page's leads that take a trail, from 0x80 on.
struct LeadRange {
    unsigned char first;
    unsigned char last;
};

// A bit for each of the block's bytes that is a lead in one of the ranges; `ascii` where the block
// is ASCII only.
template <std::size_t Ranges>
std::uint64_t LeadsIn(const unsigned char* block, const LeadRange* ranges, bool& ascii) {
    std::uint64_t leads = 0;
#if defined(__SSE2__)
    // A byte is in a range where the byte less its first is at most the range's span, unsigned.
    int high = 0;
    constexpr std::size_t kLane = sizeof(__m128i);
    for (std::size_t q = 0; q < kBlock / kLane; ++q) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + q * kLane));
        high |= _mm_movemask_epi8(bytes);
        __m128i in = _mm_setzero_si128();
        for (std::size_t r = 0; r < Ranges; ++r) {
            const __m128i past =
                _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(ranges[r].first)));
            const __m128i span = _mm_set1_epi8(static_cast<char>(ranges[r].last - ranges[r].first));
            in = _mm_or_si128(in, _mm_cmpeq_epi8(_mm_min_epu8(past, span), past));
        }
        leads |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(in)))
                 << (q * kLane);
    }
    ascii = high == 0;
#else
    // SWAR: adding 0x100 - first to a byte's low seven bits sets its top bit from the range's
    // first on, adding 0xFF - last past its last.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    std::uint64_t high = 0;
    for (std::size_t w = 0; w < kBlock / sizeof(std::uint64_t); ++w) {
        std::uint64_t word;
        std::memcpy(&word, block + w * sizeof word, sizeof word);
        high |= word;
        const std::uint64_t low = word & kLowBits;
        std::uint64_t in = 0;
        for (std::size_t r = 0; r < Ranges; ++r) {
            in |= (low + kOnes * (0x100 - ranges[r].first)) &
                  ~(low + kOnes * (0xFF - ranges[r].last));
        }
        leads |= TopBitsOf(in & word) << (w * sizeof word);
    }
    ascii = (high & kHighBits) == 0;
#endif
    return leads;
}

// A unit's UTF-8 as written, with its length in the top byte, or one of these.
constexpr std::uint32_t kFourBytes = 1u << 30; // GB18030's lead and digit
constexpr std::uint32_t kOther = 1u << 31;     // a lead not taking its trail, an EUC-JP triple

std::uint32_t Utf8Unit(char32_t c) {
    char utf8[4] = {};
    char* to = utf8;
    PutUtf8(c, to);
    std::uint32_t unit;
    std::memcpy(&unit, utf8, sizeof unit);
    return unit | static_cast<std::uint32_t>(to - utf8) << 24;
}

} // namespace

// The tables of a page without shifts, made once for each page the first time one of its
// decoders is.
struct MultiBytePageDecoder::Flat {
    // By the lead and the next byte, the lead in the low byte as a word read from memory has it:
    // what the lead starts, as Utf8Unit, where it takes one byte if it is no lead with a trail and
    // two if it is; kFourBytes or kOther where not.
    std::vector<std::uint32_t> units;
    // The leads that take a trail, in ranges of bytes.
    std::array<LeadRange, kMostLeadRanges> leadRanges{};
    std::size_t leadRangeCount = 0;
    // The blocks' words are read with their first byte lowest.
    bool byBlocks = std::endian::native == std::endian::little;
    // GB18030: the character of each four-byte sequence of the Basic Multilingual Plane, by index.
    std::vector<char16_t> fourByteCharacters;
    // GB18030: whether four bytes also fall into two units, the third byte always a lead.
    bool fourBytesInBlocks = false;

    explicit Flat(const MultiBytePageTable& table);
};

MultiBytePageDecoder::Flat::Flat(const MultiBytePageTable& table)
    : units(0x10000) {
    const auto takesTrail = [&](std::uint32_t lead) {
        return lead >= 0x80 && table.pairs[lead].first <= table.pairs[lead].last;
    };
    for (std::uint32_t lead = 0; lead < 0x100; ++lead) {
        for (std::uint32_t next = 0; next < 0x100; ++next) {
            std::uint32_t& unit = units[next << 8 | lead];
            const TrailRange& row = table.pairs[lead];
            if (lead < 0x80) {
                unit = Utf8Unit(lead);
            } else if (table.triples && lead == 0x8F) {
                unit = kOther;
            } else if (!takesTrail(lead)) {
                const char16_t single = table.singles[lead - 0x80];
                unit = Utf8Unit(single ? single : kStandIns + lead);
            } else if (!table.fourBytes.empty() && IsDigit(static_cast<unsigned char>(next))) {
                unit = kFourBytes;
            } else {
                const char32_t c = Lookup(table, row, static_cast<unsigned char>(next));
                unit = c ? Utf8Unit(c) : kOther;
            }
        }
    }
    for (std::uint32_t lead = 0x80; lead < 0x100; ++lead) {
        if (!takesTrail(lead) || (lead > 0x80 && takesTrail(lead - 1))) {
            continue;
        }
        std::uint32_t last = lead;
        while (last < 0xFF && takesTrail(last + 1)) {
            ++last;
        }
        if (leadRangeCount == kMostLeadRanges) {
            byBlocks = false;
            break;
        }
        leadRanges[leadRangeCount++] = {static_cast<unsigned char>(lead),
                                        static_cast<unsigned char>(last)};
    }
    if (!table.fourBytes.empty()) {
        const FourByteRun& last = table.fourBytes.back();
        fourByteCharacters.resize(last.index + last.count);
        for (std::uint32_t index = 0; index < fourByteCharacters.size(); ++index) {
            fourByteCharacters[index] = static_cast<char16_t>(InRuns(table.fourBytes, index));
        }
        fourBytesInBlocks = true;
        for (std::uint32_t third = 0x81; third <= 0xFE; ++third) {
            fourBytesInBlocks = fourBytesInBlocks && takesTrail(third);
        }
    }
}

const MultiBytePageDecoder::Flat* MultiBytePageDecoder::FlatOf(const MultiBytePageTable& table) {
    if (table.form == MultiByteForm::Iso2022Jp || table.form == MultiByteForm::Iso2022Kr) {
        return nullptr;
    }
    static std::array<std::once_flag, kMultiBytePageTables.size()> made;
    static std::array<std::unique_ptr<MultiBytePageDecoder::Flat>, kMultiBytePageTables.size()>
        flats;
    const auto page = static_cast<std::size_t>(&table - kMultiBytePageTables.data());
    std::call_once(made[page],
                   [&] { flats[page] = std::make_unique<MultiBytePageDecoder::Flat>(table); });
    return flats[page].get();
}

MultiBytePageDecoder::MultiBytePageDecoder(MultiBytePage page)
    : table_(page.table_)
    , flat_(FlatOf(*page.table_)) {}

void MultiBytePageDecoder::Append(std::string_view bytes, std::string& out) {
    bytes.remove_prefix(FinishPending(bytes, false, out));
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const bool stateful = MultiBytePage(*table_).Stateful();
    // In pieces, so that the room each asks for stays small and within what the string holds.
    std::size_t i = 0;
    while (i < n && pending_.empty()) {
        const std::size_t piece = PieceFitting(out, n - i, kUtf8PerByte);
        const std::size_t old = out.size();
        out.resize(old + kUtf8PerByte * piece + kSlack);
        char* to = out.data() + old;
        i = stateful ? DecodeUnits(from, i, i + piece, n, to)
                     : DecodeBlocks(from, i, i + piece, n, to);
        out.resize(static_cast<std::size_t>(to - out.data()));
    }
}

// As DecodeTable, a block at a time while whole blocks are left, the rest by DecodeTable.
std::size_t MultiBytePageDecoder::DecodeBlocks(const unsigned char* from, std::size_t i,
                                               std::size_t end, std::size_t n, char*& to) {
    // A block reads up to four bytes past its end, and a word of ASCII past that.
    constexpr std::size_t kPastBlock = 4 + sizeof(std::uint64_t);
    while (flat_->byBlocks && i + kBlock <= end && i + kBlock + kPastBlock <= n) {
        bool stopped = false;
        i += DecodeBlock(from + i, to, stopped);
        if (stopped) {
            const Unit unit = ReadTable(from + i, n - i, false);
            PutUtf8(unit.character, to);
            i += unit.length;
        }
    }
    return DecodeTable(from, i, end, n, to);
}

// The characters that start in the block at `block`, which starts one; returns how many bytes
// they take, and whether it stopped before one that ReadTable is to read.
std::size_t MultiBytePageDecoder::DecodeBlock(const unsigned char* block, char*& to,
                                              bool& stopped) const {
    bool ascii = false;
    const LeadRange* ranges = flat_->leadRanges.data();
    std::uint64_t leads;
    switch (flat_->leadRangeCount) {
    case 0:
        leads = LeadsIn<0>(block, ranges, ascii);
        break;
    case 1:
        leads = LeadsIn<1>(block, ranges, ascii);
        break;
    case 2:
        leads = LeadsIn<2>(block, ranges, ascii);
        break;
    case 3:
        leads = LeadsIn<3>(block, ranges, ascii);
        break;
    default:
        leads = LeadsIn<kMostLeadRanges>(block, ranges, ascii);
        break;
    }
    if (ascii) {
        std::memcpy(to, block, kBlock);
        to += kBlock;
        return kBlock;
    }
    // A byte is a trail where the run of leads before it, counted from a byte that starts a
    // character, is odd; the carries of one subtraction count them all. Marked: the leads that
    // start a pair, and the trails that are no leads themselves.
    constexpr std::uint64_t kOdd = 0xAAAAAAAAAAAAAAAAu;
    const std::uint64_t marked = (((leads << 1) | kOdd) - leads) ^ kOdd;
    std::uint64_t starts = ~(marked ^ leads);
    const std::uint32_t* units = flat_->units.data();
    // Moved on in a local, so that no store through `to` needs to be read back.
    char* out = to;
    while (starts != 0) {
        const auto k = static_cast<unsigned>(std::countr_zero(starts));
        std::uint16_t pair;
        std::memcpy(&pair, block + k, sizeof pair);
        const std::uint32_t unit = units[pair];
        if (unit >= kFourBytes) {
            const char32_t c =
                (unit & kFourBytes) && flat_->fourBytesInBlocks ? FourByteCharacter(block + k) : 0;
            if (c == 0) {
                stopped = true;
                to = out;
                return k;
            }
            PutUtf8(c, out);
            if (k + 4 > kBlock) {
                to = out;
                return k + 4;
            }
            // Its third byte, a lead, was taken for a second unit.
            starts &= starts - 1;
        } else {
            std::memcpy(out, &unit, sizeof unit);
            out += unit >> 24;
        }
        starts &= starts - 1;
    }
    to = out;
    // The last byte's trail where it starts a pair.
    return kBlock + static_cast<std::size_t>((marked & leads) >> 63);
}

// Decodes the sequences that start from `i` up to `end` (they may run on to `n`); returns where
// it stopped: `n` once the rest is pending.
std::size_t MultiBytePageDecoder::DecodeTable(const unsigned char* from, std::size_t i,
                                              std::size_t end, std::size_t n, char*& to) {
    const MultiBytePageTable& table = *table_;
    const bool fourBytes = !table.fourBytes.empty();
    while (i < end) {
        // Four bytes are enough for any sequence; the last few go sequence by sequence.
        if (i + sizeof(std::uint64_t) > n) {
            return DecodeUnits(from, i, end, n, to);
        }
        const unsigned char lead = from[i];
        if (lead < 0x80) {
            // A run of ASCII eight bytes at a time; the word is written whole, and `to` moves on
            // past its ASCII only.
            std::uint64_t word;
            std::memcpy(&word, from + i, sizeof word);
            std::memcpy(to, &word, sizeof word);
            const std::uint64_t high = word & 0x8080808080808080u;
            const auto ascii =
                high == 0 ? sizeof word : static_cast<std::size_t>(std::countr_zero(high) / 8);
            to += ascii;
            i += ascii;
            continue;
        }
        const TrailRange& row = table.pairs[lead];
        char32_t c;
        std::size_t length = 1;
        if (table.triples && lead == 0x8F) {
            c = Lookup(table, table.triples[from[i + 1]], from[i + 2]);
            length = 3;
        } else if (row.first > row.last) {
            c = table.singles[lead - 0x80];
        } else if (fourBytes && IsDigit(from[i + 1])) {
            c = FourByteCharacter(from + i);
            length = 4;
        } else {
            c = Lookup(table, row, from[i + 1]);
            length = 2;
        }
        if (c == 0) {
            c = kStandIns + lead;
            length = 1;
        }
        PutUtf8(c, to);
        i += length;
    }
    return i;
}

// Sequence by sequence, as any form reads them; ASCII eight bytes at a time where none of them
// can shift.
std::size_t MultiBytePageDecoder::DecodeUnits(const unsigned char* from, std::size_t i,
                                              std::size_t end, std::size_t n, char*& to) {
    const bool stateful = MultiBytePage(*table_).Stateful();
    const unsigned char shiftIn =
        table_->form == MultiByteForm::Iso2022Jp ? kIso2022JpShifts.in[0] : kIso2022KrShifts.in[0];
    while (i < end) {
        std::uint64_t word = 0;
        if (i + sizeof word <= n) {
            std::memcpy(&word, from + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0 &&
                (!stateful || (shift_ != Shift::In && !atStart_ && !HasByte(word, shiftIn)))) {
                std::memcpy(to, &word, sizeof word);
                to += sizeof word;
                i += sizeof word;
                shift_ = Shift::Out;
                continue;
            }
        }
        const Unit unit = Read(from + i, n - i, false);
        if (unit.length == 0) {
            pending_.assign(View(from + i, n - i));
            return n;
        }
        Put(unit.character, to);
        i += unit.length;
    }
    return i;
}

void MultiBytePageDecoder::End(std::string& out) {
    FinishPending({}, true, out);
    if (MultiBytePage(*table_).Stateful()) {
        EndIso2022();
    }
}

void MultiBytePageDecoder::EndIso2022() {
    if (shift_ == Shift::In) {
        exact_ = false;
    }
    if (table_->form == MultiByteForm::Iso2022Kr && headerRead_ != anyPair_) {
        exact_ = false;
    }
}

std::size_t MultiBytePageDecoder::FinishPending(std::string_view bytes, bool atEnd,
                                                std::string& out) {
    std::size_t taken = 0;
    while (!pending_.empty()) {
        const std::size_t more = std::min(bytes.size() - taken, kLongestSequence);
        const std::string window = pending_ + std::string(bytes.substr(taken, more));
        const Unit unit =
            Read(reinterpret_cast<const unsigned char*>(window.data()), window.size(), atEnd);
        if (unit.length == 0) {
            // Still cut short: the window holds all the block.
            pending_ = window;
            return bytes.size();
        }
        Put(unit.character, out);
        if (unit.length < pending_.size()) {
            pending_.erase(0, unit.length);
            continue;
        }
        taken += unit.length - pending_.size();
        pending_.clear();
    }
    return taken;
}

MultiBytePageDecoder::Unit MultiBytePageDecoder::Read(const unsigned char* bytes, std::size_t n,
                                                      bool atEnd) {
    return MultiBytePage(*table_).Stateful() ? ReadIso2022(bytes, n, atEnd)
                                             : ReadTable(bytes, n, atEnd);
}

MultiBytePageDecoder::Unit MultiBytePageDecoder::ReadTable(const unsigned char* bytes,
                                                           std::size_t n, bool atEnd) const {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        return {1, lead};
    }
    const Unit standIn{1, kStandIns + lead};
    const Unit cutShort = atEnd ? standIn : Unit{0, 0};
    if (table_->triples && lead == 0x8F) {
        if (n < 3) {
            return cutShort;
        }
        const char32_t c = Lookup(*table_, table_->triples[bytes[1]], bytes[2]);
        return c ? Unit{3, c} : standIn;
    }
    const TrailRange& row = table_->pairs[lead];
    if (row.first > row.last) {
        const char16_t single = table_->singles[lead - 0x80];
        return single ? Unit{1, single} : standIn;
    }
    if (n < 2) {
        return cutShort;
    }
    if (!table_->fourBytes.empty() && IsDigit(bytes[1])) {
        if (n < 4) {
            return cutShort;
        }
        const char32_t c = FourByteCharacter(bytes);
        return c ? Unit{4, c} : standIn;
    }
    const char32_t c = Lookup(*table_, row, bytes[1]);
    return c ? Unit{2, c} : standIn;
}

char32_t MultiBytePageDecoder::FourByteCharacter(const unsigned char* bytes) const {
    if (bytes[2] < 0x81 || bytes[2] > 0xFE || !IsDigit(bytes[3])) {
        return 0;
    }
    const std::uint32_t index = ((bytes[0] - 0x81u) * 10 + (bytes[1] - 0x30u)) * 1260 +
                                (bytes[2] - 0x81u) * 10 + (bytes[3] - 0x30u);
    if (index >= kSupplementaryIndex) {
        const std::uint32_t c = 0x10000 + (index - kSupplementaryIndex);
        return c <= 0x10FFFF ? c : 0;
    }
    const std::vector<char16_t>& characters = flat_->fourByteCharacters;
    return index < characters.size() ? characters[index] : 0;
}

char32_t MultiBytePageDecoder::PairOf(unsigned char lead, unsigned char trail) const {
    return Lookup(*table_, table_->pairs[lead], trail);
}

MultiBytePageDecoder::Unit MultiBytePageDecoder::ReadIso2022(const unsigned char* bytes,
                                                             std::size_t n, bool atEnd) {
    if (table_->form == MultiByteForm::Iso2022Kr && atStart_) {
        if (n < kIso2022KrHeader.size() && !atEnd && kIso2022KrHeader.starts_with(View(bytes, n))) {
            return {0, 0};
        }
        atStart_ = false;
        if (View(bytes, std::min(n, kIso2022KrHeader.size())) == kIso2022KrHeader) {
            headerRead_ = true;
            return {kIso2022KrHeader.size(), kNoCharacter};
        }
    }
    atStart_ = false;
    if (shift_ != Shift::In) {
        return ReadIso2022Out(bytes, n, atEnd);
    }
    const std::string_view out =
        table_->form == MultiByteForm::Iso2022Jp ? kIso2022JpShifts.out : kIso2022KrShifts.out;
    const unsigned char first = bytes[0];
    const TrailRange& row = table_->pairs[first];
    if (row.first <= row.last) {
        if (n < 2 && !atEnd) {
            return {0, 0};
        }
        const char32_t c = n < 2 ? 0 : Lookup(*table_, row, bytes[1]);
        if (c) {
            anyPair_ = true;
            return {2, c};
        }
    }
    if (first == static_cast<unsigned char>(out[0])) {
        if (n <= out.size() && !atEnd) {
            return {0, 0};
        }
        // The shift out is one only before ASCII or the end, where the encoder writes it.
        if (View(bytes, std::min(n, out.size())) == out &&
            (n == out.size() || bytes[out.size()] < 0x80)) {
            shift_ = Shift::JustOut;
            return {out.size(), kNoCharacter};
        }
    }
    return {1, kStandIns + first};
}

MultiBytePageDecoder::Unit MultiBytePageDecoder::ReadIso2022Out(const unsigned char* bytes,
                                                                std::size_t n, bool atEnd) {
    const std::string_view in =
        table_->form == MultiByteForm::Iso2022Jp ? kIso2022JpShifts.in : kIso2022KrShifts.in;
    const unsigned char first = bytes[0];
    // Right after a shift out comes ASCII, even where a shift in follows: the encoder would have
    // written no shift at all there. ISO-2022-KR shifts only after its header.
    const bool mayShift = table_->form != MultiByteForm::Iso2022Kr || headerRead_;
    if (first == static_cast<unsigned char>(in[0]) && shift_ == Shift::Out && mayShift) {
        const std::size_t length = in.size() + 2;
        if (n < length && !atEnd) {
            return {0, 0};
        }
        if (n >= length && View(bytes, in.size()) == in &&
            PairOf(bytes[in.size()], bytes[in.size() + 1])) {
            shift_ = Shift::In;
            return {in.size(), kNoCharacter};
        }
    }
    shift_ = Shift::Out;
    return {1, first < 0x80 ? first : kStandIns + first};
}

void MultiBytePageDecoder::Put(char32_t c, std::string& out) {
    char utf8[4];
    char* to = utf8;
    Put(c, to);
    out.append(utf8, static_cast<std::size_t>(to - utf8));
}

void MultiBytePageDecoder::Put(char32_t c, char*& to) {
    if (c != kNoCharacter) {
        PutUtf8(c, to);
    }
}
