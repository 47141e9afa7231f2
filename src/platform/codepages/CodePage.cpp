/*
 * Converts between one-byte code pages and UTF-8, a block at a time, through tables built from a
 * page's 256 characters. The decoder looks up ready-made UTF-8 for each byte and keeps nothing
 * between calls. The encoder does keep state: a sequence cut off by the end of a block waits in
 * pending_, and the first character without a byte sets fault_, which stops all further output.
 * Blocks must therefore be given to Append in order, with End after the last one and before the
 * final look at Fault.
 */
#include "CodePage.h"

#include "CodePageTables.h"
#include "encodings/Utf8.h"

#include <algorithm>
#include <cstring>

namespace {
// Malformed input is handed to Put as this character and becomes a fault because Holds is false
// for it. That depends on no code page table containing U+FFFD.
constexpr char32_t kNotUtf8 = 0xFFFD;
constexpr unsigned short kNone = 0;
} // namespace

// The list is built on the first call and not changed afterwards, so the span stays valid after
// the call returns.
std::span<const CodePage> CodePage::All() {
    static const std::vector<CodePage> all = [] {
        std::vector<CodePage> pages;
        for (const CodePageTable& table : kCodePageTables) {
            // The constructor is private: it can be called from this lambda inside a member, but
            // emplace_back could not reach it.
            pages.push_back(CodePage(table));
        }
        return pages;
    }();
    return all;
}

std::optional<CodePage> CodePage::Numbered(int number) {
    const auto all = All();
    const auto found = std::find_if(
        all.begin(), all.end(), [number](const CodePage& page) { return page.Number() == number; });
    return found == all.end() ? std::nullopt : std::optional(*found);
}

int CodePage::Number() const {
    return table_->number;
}

QString CodePage::Name() const {
    return QString::fromLatin1(table_->name);
}

char32_t CodePage::CharacterOf(unsigned char byte) const {
    return table_->characters[byte];
}

// Both ranges are inclusive. U+0080 to U+009F are the C1 controls; U+F780 to U+F7FF are 128 code
// points of the Private Use Area, as many as there are bytes above ASCII.
bool IsStandIn(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xF780 && c <= 0xF7FF);
}

CodePageDecoder::CodePageDecoder(CodePage page) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = page.CharacterOf(static_cast<unsigned char>(byte));
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        // Table characters are 16 bits wide, so their UTF-8 takes at most three bytes and fits the
        // four of an entry. For U+00E9 the entry starts with C3 A9 and the length is 2.
        std::memcpy(&utf8_[byte], utf8.data(), static_cast<std::size_t>(utf8.size()));
        lengths_[byte] = static_cast<unsigned char>(utf8.size());
    }
}

// Written straight into the string, sized for the most it can grow to; a character above ASCII
// goes as four bytes, of which the next character overwrites those not its own: no call and no
// branch on its length.
void CodePageDecoder::Append(std::string_view bytes, std::string& out) const {
    const std::size_t old = out.size();
    // Three bytes is the most one character takes, and the extra one is room for the last
    // four-byte write. With two input bytes the size is 7: the second write starts at offset 3 at
    // the latest and ends at 7.
    out.resize(old + 3 * bytes.size() + 1);
    char* to = out.data() + old;
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Runs of ASCII, the commonest text, eight bytes at a time.
        std::uint64_t word = 0;
        if (i + sizeof word <= n) {
            std::memcpy(&word, from + i, sizeof word);
            // A byte above ASCII has its top bit set, so zero means all eight are ASCII. Copying
            // them unchanged relies on the code page giving bytes below 0x80 their ASCII
            // characters.
            if ((word & 0x8080808080808080u) == 0) {
                std::memcpy(to, &word, sizeof word);
                to += sizeof word;
                i += sizeof word;
                continue;
            }
        }
        const unsigned char byte = from[i++];
        std::memcpy(to, &utf8_[byte], sizeof utf8_[byte]);
        to += lengths_[byte];
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::uint64_t CodePageDecoder::Growth(const ByteCounts& counts) const {
    std::uint64_t growth = 0;
    // ASCII bytes take one byte either way and are left out. Ten bytes whose character needs two
    // bytes of UTF-8 add 10.
    for (int byte = 0x80; byte < 256; ++byte) {
        growth += counts.Of(static_cast<unsigned char>(byte)) * (lengths_[byte] - 1u);
    }
    return growth;
}

CodePageEncoder::CodePageEncoder(CodePage page)
    : bytes_(0x10000, kNone) {
    // Byte 0 is stored as 1 and byte 0xFF as 256, which is why the entries are wider than a char.
    for (int byte = 0; byte < 256; ++byte) {
        bytes_[page.CharacterOf(static_cast<unsigned char>(byte))] =
            static_cast<unsigned short>(byte + 1);
    }
}

bool CodePageEncoder::Holds(char32_t c) const {
    // The range check comes first because characters beyond U+FFFF have no entry in the table.
    return c < bytes_.size() && bytes_[c] != kNone;
}

// The bytes are never more than the UTF-8, so they are written straight into the string.
void CodePageEncoder::Append(std::string_view utf8, std::string& out) {
    if (fault_) {
        return;
    }
    // The character split between the blocks must be written before the rest of this one, and the
    // bytes that completed it must not be read twice.
    utf8.remove_prefix(FinishPending(utf8, out));
    if (fault_) {
        return;
    }
    const std::size_t old = out.size();
    out.resize(old + utf8.size());
    char* to = out.data() + old;
    const auto* from = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        i = AppendAsciiAndPairs(from, i, n, to);
        if (i == n || fault_) {
            break;
        }
        // ASCII gets here only as the last byte of the block, because AppendAsciiAndPairs stops
        // when no byte follows.
        if (from[i] < 0x80) {
            *to++ = static_cast<char>(from[i++]);
            continue;
        }
        const std::string_view rest = utf8.substr(i);
        const std::size_t length = WellFormedSequenceAt(rest);
        // A tail that may still become a sequence is kept for the next block instead of being
        // reported as a fault.
        if (length == 0 && CouldBecomeSequence(rest)) {
            pending_.assign(rest);
            break;
        }
        // A length of 0 means malformed bytes. Put then fails and ends the loop, which would
        // otherwise stay at the same i.
        if (!Put(length == 0 ? kNotUtf8 : DecodeUtf8Sequence(rest.substr(0, length)), to)) {
            break;
        }
        i += length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

// ASCII and two-byte sequences (Cyrillic, Greek, accented Latin) are most of a code page's text.
// Returns where it stopped: at anything else, at the last byte, or at a character the code page
// lacks. Writes through a pointer of its own, which a char written cannot alias.
std::size_t CodePageEncoder::AppendAsciiAndPairs(const unsigned char* from, std::size_t i,
                                                 std::size_t n, char*& to) {
    char* at = to;
    while (i + 1 < n) {
        const unsigned lead = from[i];
        if (lead < 0x80) {
            *at++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        const unsigned next = from[i + 1];
        // Leads below C2 are stray continuation bytes or begin overlong forms, and those above DF
        // begin longer sequences. These, and a pair with a bad second byte, are left to the checks
        // in Append.
        if (lead < 0xC2 || lead > 0xDF || (next & 0xC0) != 0x80) {
            break;
        }
        // For D0 96 this is 0x10 << 6 | 0x16, which is U+0416.
        const char32_t c = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        const unsigned short byte = bytes_[c];
        if (byte == kNone) {
            fault_ = c;
            break;
        }
        *at++ = static_cast<char>(byte - 1);
        i += 2;
    }
    // Both the normal end and every break pass here, so the caller's pointer covers all that was
    // written, even before a fault.
    to = at;
    return i;
}

// Adds bytes to the pending ones until they form a sequence or no longer can. After a block ending
// in E2 82, a block starting with AC completes U+20AC and 1 is returned. If this block runs out
// first, the bytes stay pending for the next.
std::size_t CodePageEncoder::FinishPending(std::string_view utf8, std::string& out) {
    std::size_t taken = 0;
    while (!pending_.empty() && taken < utf8.size()) {
        pending_ += utf8[taken++];
        if (CouldBecomeSequence(pending_)) {
            continue;
        }
        const std::size_t length = WellFormedSequenceAt(pending_);
        char byte = 0;
        char* to = &byte;
        if (Put(length == 0 ? kNotUtf8 : DecodeUtf8Sequence(pending_), to)) {
            out += byte;
        }
        pending_.clear();
    }
    return taken;
}

bool CodePageEncoder::Put(char32_t c, char*& to) {
    if (!Holds(c)) {
        fault_ = c;
        return false;
    }
    *to++ = static_cast<char>(bytes_[c] - 1);
    return true;
}

void CodePageEncoder::End() {
    // An earlier fault is kept, so Fault still tells of the first one.
    if (!pending_.empty() && !fault_) {
        fault_ = kNotUtf8;
    }
}
