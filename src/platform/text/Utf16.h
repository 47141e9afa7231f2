#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// UTF-16 as files carry it, converted from and to the UTF-8 the editor keeps, a block at a time:
// a code unit, surrogate pair or UTF-8 sequence split between blocks is converted whole.
enum class ByteOrder { LittleEndian, BigEndian };

class Utf16Decoder {
public:
    explicit Utf16Decoder(ByteOrder order)
        : order_(order) {}
    // Appends the block's characters as UTF-8; nothing more once a fault is found.
    void Append(std::string_view block, std::string& out);
    // What makes the bytes so far not UTF-16, or empty. A stream that ends while a code unit or
    // a surrogate pair is cut short is at fault only once told it ended.
    std::string_view Fault() const { return fault_; }
    void End();

private:
    void Take(std::uint16_t unit, std::string& out);

    ByteOrder order_;
    int oddByte_ = -1;           // the first byte of a code unit the last block cut short
    std::uint16_t highHalf_ = 0; // the first half of a surrogate pair, or 0
    std::string_view fault_;
};

// Expects well-formed UTF-8; anything else becomes U+FFFD.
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
