#pragma once

#include "Utf16.h"
#include "Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

// UTF-32 as files carry it, converted from and to the UTF-8 the editor keeps, a block at a time:
// a code unit or UTF-8 sequence split between blocks is converted whole. A unit that is no
// character (a surrogate, a value past U+10FFFF) is held as its sequence (see
// AppendValueAsSequence) and written back as itself.
class Utf32Decoder {
public:
    explicit Utf32Decoder(ByteOrder order)
        : order_(order) {}
    // Appends the block's characters as UTF-8.
    void Append(std::string_view block, std::string& out);
    // Whether the bytes so far are a whole number of units, as a stream that has ended must be.
    bool WholeUnits() const { return partial_.empty(); }

private:
    void AppendUnits(std::string_view units, std::string& out) const;

    ByteOrder order_;
    std::string partial_; // the start of a unit the last block cut short
};

class Utf32Encoder {
public:
    explicit Utf32Encoder(ByteOrder order)
        : order_(order)
        , values_(0xFFFFFFFF) {}
    void Append(std::string_view utf8, std::string& out);
    // A stream that ends inside a sequence is at fault.
    void End() { values_.End(); }
    // Whether the text had bytes that are neither UTF-8 nor a unit held, which no UTF-32 file
    // holds.
    bool Faulted() const { return values_.Faulted(); }

private:
    ByteOrder order_;
    Utf8Values values_;
};
