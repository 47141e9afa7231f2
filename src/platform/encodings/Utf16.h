#pragma once

#include "Utf8.h"

#include <QStringDecoder>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTF-16 as files carry it, converted from and to the UTF-8 the editor keeps, a block at a time:
// a code unit, surrogate pair or UTF-8 sequence split between blocks is converted whole. A lone
// surrogate is held as its sequence (see AppendValueAsSequence) and written back as its unit.
enum class ByteOrder { LittleEndian, BigEndian };

class Utf16Decoder {
public:
    explicit Utf16Decoder(ByteOrder order);
    // Appends the block's characters as UTF-8.
    void Append(std::string_view block, std::string& out);
    // Appends a high surrogate the stream ended with.
    void End(std::string& out);
    // Whether the bytes so far are a whole number of units, as a stream that has ended must be.
    bool WholeUnits() const { return bytes_ % 2 == 0; }

private:
    // Keeps a code unit a block cut short for the next, and tells nothing of it at the end.
    QStringDecoder fromUtf16_;
    std::uint64_t bytes_ = 0;
    // The first half of a surrogate pair the last block cut short.
    std::optional<QChar> highHalf_;
};

// Our own: Qt's converters, through QString, take 1.5 times as long on 100 MB of ASCII text, a
// little longer on UTF-8 (bench/Utf16Bench.cpp).
class Utf16Encoder {
public:
    explicit Utf16Encoder(ByteOrder order)
        : order_(order)
        , values_(0xFFFF) {}
    void Append(std::string_view utf8, std::string& out);
    // A stream that ends inside a sequence is at fault.
    void End() { values_.End(); }
    // Whether the text had bytes that are neither UTF-8 nor a lone surrogate held, which no UTF-16
    // file holds.
    bool Faulted() const { return values_.Faulted(); }

private:
    char* Put(std::uint16_t unit, char* to) const;
    char* PutValue(std::uint32_t value, char* to) const;

    ByteOrder order_;
    Utf8Values values_;
};
