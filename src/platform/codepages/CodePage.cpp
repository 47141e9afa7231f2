#include "CodePage.h"

#include "CodePageTables.h"
#include "encodings/Utf8.h"

#include <algorithm>

namespace {
constexpr char32_t kNotUtf8 = 0xFFFD;
constexpr unsigned short kNone = 0;
} // namespace

std::span<const CodePage> CodePage::All() {
    static const std::vector<CodePage> all = [] {
        std::vector<CodePage> pages;
        for (const CodePageTable& table : kCodePageTables) {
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

bool IsStandIn(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xF780 && c <= 0xF7FF);
}

CodePageDecoder::CodePageDecoder(CodePage page) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = page.CharacterOf(static_cast<unsigned char>(byte));
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        std::copy(utf8.begin(), utf8.end(), utf8_[byte].begin());
        lengths_[byte] = static_cast<unsigned char>(utf8.size());
    }
}

// Written straight into the string, sized for the most it can grow to: a call a character would
// cost more than the character.
void CodePageDecoder::Append(std::string_view bytes, std::string& out) const {
    const std::size_t old = out.size();
    out.resize(old + 3 * bytes.size());
    char* to = out.data() + old;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *to++ = c;
            continue;
        }
        const auto& utf8 = utf8_[byte];
        to[0] = utf8[0];
        to[1] = utf8[1];
        to[2] = utf8[2];
        to += lengths_[byte];
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::uint64_t CodePageDecoder::Growth(const ByteCounts& counts) const {
    std::uint64_t growth = 0;
    for (int byte = 0x80; byte < 256; ++byte) {
        growth += counts.Of(static_cast<unsigned char>(byte)) * (lengths_[byte] - 1u);
    }
    return growth;
}

CodePageEncoder::CodePageEncoder(CodePage page)
    : bytes_(0x10000, kNone) {
    for (int byte = 0; byte < 256; ++byte) {
        bytes_[page.CharacterOf(static_cast<unsigned char>(byte))] =
            static_cast<unsigned short>(byte + 1);
    }
}

bool CodePageEncoder::Holds(char32_t c) const {
    return c < bytes_.size() && bytes_[c] != kNone;
}

// The bytes are never more than the UTF-8, so they are written straight into the string.
void CodePageEncoder::Append(std::string_view utf8, std::string& out) {
    if (fault_) {
        return;
    }
    utf8.remove_prefix(FinishPending(utf8, out));
    if (fault_) {
        return;
    }
    const std::size_t old = out.size();
    out.resize(old + utf8.size());
    char* to = out.data() + old;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            *to++ = utf8[i++];
            continue;
        }
        // Two-byte sequences (Cyrillic, Greek, accented Latin) are most of a code page's text.
        if (byte >= 0xC2 && byte <= 0xDF && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const char32_t c =
                ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (!Put(c, to)) {
                break;
            }
            i += 2;
            continue;
        }
        const std::string_view rest = utf8.substr(i);
        const std::size_t length = WellFormedSequenceAt(rest);
        if (length == 0 && CouldBecomeSequence(rest)) {
            pending_.assign(rest);
            break;
        }
        if (!Put(length == 0 ? kNotUtf8 : DecodeUtf8Sequence(rest.substr(0, length)), to)) {
            break;
        }
        i += length;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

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
    if (!pending_.empty() && !fault_) {
        fault_ = kNotUtf8;
    }
}
