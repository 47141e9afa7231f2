#include "Utf16.h"

#include "Utf8.h"

#include <algorithm>
#include <utility>

namespace {
const char* const kLoneSurrogate = QT_TRANSLATE_NOOP(
    "Files", "it is marked as UTF-16 but holds a lone surrogate, so it is not UTF-16 text");

constexpr char32_t kReplacement = 0xFFFD;

char32_t DecodeSequence(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t c = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        const auto next = static_cast<unsigned char>(sequence[i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}
} // namespace

Utf16Decoder::Utf16Decoder(ByteOrder order)
    // A mark the file's own has already been taken from is a character of the text.
    : fromUtf16_(order == ByteOrder::LittleEndian ? QStringConverter::Utf16LE
                                                  : QStringConverter::Utf16BE,
                 QStringConverter::Flag::ConvertInitialBom) {}

void Utf16Decoder::Append(std::string_view block, std::string& out) {
    if (!fault_.empty()) {
        return;
    }
    bytes_ += block.size();
    QString units = fromUtf16_(QByteArrayView(block.data(), std::ssize(block)));
    if (highHalf_) {
        units.prepend(*std::exchange(highHalf_, std::nullopt));
    }
    if (!units.isEmpty() && units.back().isHighSurrogate()) {
        highHalf_ = units.back();
        units.chop(1);
    }
    if (!QStringView(units).isValidUtf16()) {
        fault_ = kLoneSurrogate;
        return;
    }
    const QByteArray utf8 = units.toUtf8();
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void Utf16Decoder::End() {
    if (!fault_.empty()) {
        return;
    }
    if (bytes_ % 2 != 0) {
        fault_ = QT_TRANSLATE_NOOP(
            "Files",
            "it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text");
    } else if (highHalf_) {
        fault_ = kLoneSurrogate;
    }
}

void Utf16Encoder::Append(std::string_view utf8, std::string& out) {
    while (!utf8.empty()) {
        if (pending_.empty()) {
            const auto ascii =
                std::find_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; });
            for (auto it = utf8.begin(); it != ascii; ++it) {
                Put(static_cast<unsigned char>(*it), out);
            }
            utf8.remove_prefix(static_cast<std::size_t>(ascii - utf8.begin()));
            if (utf8.empty()) {
                return;
            }
        }
        const auto lead = static_cast<unsigned char>(pending_.empty() ? utf8[0] : pending_[0]);
        const std::size_t length = Utf8SequenceLength(lead);
        if (length == 1) { // not ASCII, found above, so a byte no sequence starts with
            PutCodePoint(kReplacement, out);
            utf8.remove_prefix(1);
            continue;
        }
        const std::size_t taken = std::min(length - pending_.size(), utf8.size());
        pending_.append(utf8.substr(0, taken));
        utf8.remove_prefix(taken);
        if (pending_.size() == length) {
            PutCodePoint(DecodeSequence(pending_), out);
            pending_.clear();
        }
    }
}

void Utf16Encoder::PutCodePoint(char32_t c, std::string& out) const {
    if (c < 0x10000) {
        Put(static_cast<std::uint16_t>(c), out);
        return;
    }
    c -= 0x10000;
    Put(static_cast<std::uint16_t>(0xD800 + (c >> 10)), out);
    Put(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)), out);
}

void Utf16Encoder::Put(std::uint16_t unit, std::string& out) const {
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    if (order_ == ByteOrder::LittleEndian) {
        out += low;
        out += high;
    } else {
        out += high;
        out += low;
    }
}
