#include "Utf16.h"

#include <utility>

namespace {
// Valid runs go through Qt's conversion whole; each lone surrogate between them is held.
void AppendUnits(QStringView units, std::string& out) {
    const auto appendRun = [&out](QStringView run) {
        const QByteArray utf8 = run.toUtf8();
        out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    if (units.isValidUtf16()) {
        appendRun(units);
        return;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            ++i;
        } else if (units[i].isSurrogate()) {
            appendRun(units.sliced(start, i - start));
            AppendValueAsSequence(units[i].unicode(), out);
            start = i + 1;
        }
    }
    appendRun(units.sliced(start));
}
} // namespace

Utf16Decoder::Utf16Decoder(ByteOrder order)
    // A mark the file's own has already been taken from is a character of the text.
    : fromUtf16_(order == ByteOrder::LittleEndian ? QStringConverter::Utf16LE
                                                  : QStringConverter::Utf16BE,
                 QStringConverter::Flag::ConvertInitialBom) {}

void Utf16Decoder::Append(std::string_view block, std::string& out) {
    bytes_ += block.size();
    QString units = fromUtf16_(QByteArrayView(block.data(), std::ssize(block)));
    if (highHalf_) {
        units.prepend(*std::exchange(highHalf_, std::nullopt));
    }
    if (!units.isEmpty() && units.back().isHighSurrogate()) {
        highHalf_ = units.back();
        units.chop(1);
    }
    AppendUnits(units, out);
}

void Utf16Decoder::End(std::string& out) {
    if (highHalf_) {
        AppendValueAsSequence(std::exchange(highHalf_, std::nullopt)->unicode(), out);
    }
}

// Written straight into the string, sized for the most it can take: two bytes for each byte of
// UTF-8, four for the one byte that completes a sequence of four.
void Utf16Encoder::Append(std::string_view utf8, std::string& out) {
    const std::size_t old = out.size();
    out.resize(old + 2 * (utf8.size() + values_.Pending()));
    char* to = out.data() + old;
    const bool little = order_ == ByteOrder::LittleEndian;
    values_.Append(
        utf8,
        [little, &to](std::string_view ascii) {
            char* at = to;
            for (const char c : ascii) {
                at[little ? 0 : 1] = c;
                at[little ? 1 : 0] = '\0';
                at += 2;
            }
            to = at;
        },
        [this, &to](std::uint32_t value) { to = PutValue(value, to); });
    out.resize(static_cast<std::size_t>(to - out.data()));
}

char* Utf16Encoder::PutValue(std::uint32_t value, char* to) const {
    if (value < 0x10000) {
        return Put(static_cast<std::uint16_t>(value), to);
    }
    value -= 0x10000;
    to = Put(static_cast<std::uint16_t>(0xD800 + (value >> 10)), to);
    return Put(static_cast<std::uint16_t>(0xDC00 + (value & 0x3FF)), to);
}

char* Utf16Encoder::Put(std::uint16_t unit, char* to) const {
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    to[0] = order_ == ByteOrder::LittleEndian ? low : high;
    to[1] = order_ == ByteOrder::LittleEndian ? high : low;
    return to + 2;
}
