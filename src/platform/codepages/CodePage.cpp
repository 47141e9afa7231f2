#include "CodePage.h"

#include "CodePageTables.h"
#include "encodings/Utf8.h"

#include <algorithm>
#include <cstring>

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
    const auto found = std::find_if(all.begin(), all.end(),
                                    [number](const CodePage& page) { return page.Number() == number; });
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

void CodePageDecoder::Append(std::string_view bytes, std::string& out) const {
    while (!bytes.empty()) {
        const auto ascii =
            std::find_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
        out.append(bytes.begin(), ascii);
        bytes.remove_prefix(static_cast<std::size_t>(ascii - bytes.begin()));
        for (; !bytes.empty() && (bytes.front() & 0x80) != 0; bytes.remove_prefix(1)) {
            const auto byte = static_cast<unsigned char>(bytes.front());
            out.append(utf8_[byte].data(), lengths_[byte]);
        }
    }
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

void CodePageEncoder::Append(std::string_view utf8, std::string& out) {
    while (!utf8.empty() && !fault_) {
        if (pending_.empty()) {
            const auto ascii =
                std::find_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; });
            out.append(utf8.begin(), ascii);
            utf8.remove_prefix(static_cast<std::size_t>(ascii - utf8.begin()));
            if (utf8.empty()) {
                return;
            }
        }
        const auto lead = static_cast<unsigned char>(pending_.empty() ? utf8[0] : pending_[0]);
        const std::size_t length = Utf8SequenceLength(lead);
        const std::size_t taken = std::min(length - pending_.size(), utf8.size());
        pending_.append(utf8.substr(0, taken));
        utf8.remove_prefix(taken);
        if (pending_.size() == length) {
            Put(IsValidUtf8(pending_) ? DecodeUtf8Sequence(pending_) : kNotUtf8, out);
            pending_.clear();
        }
    }
}

void CodePageEncoder::Put(char32_t c, std::string& out) {
    if (!Holds(c)) {
        fault_ = c;
        return;
    }
    out += static_cast<char>(bytes_[c] - 1);
}

void CodePageEncoder::End() {
    if (!pending_.empty() && !fault_) {
        fault_ = kNotUtf8;
    }
}
