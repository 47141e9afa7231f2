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
    if (bytes_ % 2 != 0) {
        fault_ = QT_TRANSLATE_NOOP("Files", "an odd number of bytes");
    } else if (highHalf_) {
        AppendValueAsSequence(std::exchange(highHalf_, std::nullopt)->unicode(), out);
    }
}

void Utf16Encoder::Append(std::string_view utf8, std::string& out) {
    values_.Append(utf8, [this, &out](std::uint32_t value) { PutValue(value, out); });
}

void Utf16Encoder::PutValue(std::uint32_t value, std::string& out) const {
    if (value < 0x10000) {
        Put(static_cast<std::uint16_t>(value), out);
        return;
    }
    value -= 0x10000;
    Put(static_cast<std::uint16_t>(0xD800 + (value >> 10)), out);
    Put(static_cast<std::uint16_t>(0xDC00 + (value & 0x3FF)), out);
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
