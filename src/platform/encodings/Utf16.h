#pragma once

#include <QStringDecoder>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// UTF-16 as files carry it, converted from and to the UTF-8 the editor keeps, a block at a time:
// a code unit, surrogate pair or UTF-8 sequence split between blocks is converted whole.
enum class ByteOrder { LittleEndian, BigEndian };

class Utf16Decoder {
public:
    explicit Utf16Decoder(ByteOrder order);
    // Appends the block's characters as UTF-8; nothing more once a fault is found.
    void Append(std::string_view block, std::string& out);
    // What makes the bytes so far not UTF-16, a sentence marked for translation, or empty. A stream
    // that ends while a code unit or a surrogate pair is cut short is at fault only once told it
    // ended.
    std::string_view Fault() const { return fault_; }
    void End();

private:
    // Keeps a code unit a block cut short for the next, and tells nothing of it at the end.
    QStringDecoder fromUtf16_;
    std::uint64_t bytes_ = 0;
    // The first half of a surrogate pair the last block cut short.
    std::optional<QChar> highHalf_;
    std::string_view fault_;
};

// Expects well-formed UTF-8; anything else becomes U+FFFD. Our own: Qt's converters, through
// QString, take 1.4 times as long on 100 MB of ASCII text, as long on UTF-8
// (bench/Utf16Bench.cpp).
class Utf16Encoder {
public:
    explicit Utf16Encoder(ByteOrder order)
        : order_(order) {}
    void Append(std::string_view utf8, std::string& out);

private:
    void Put(std::uint16_t unit, std::string& out) const;
    void PutCodePoint(char32_t c, std::string& out) const;

    ByteOrder order_;
    std::string pending_; // the start of a sequence the last block cut short
};
