#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). With AVX2, 32 bytes at a time whatever they are; otherwise runs of ASCII are
// checked eight bytes at a time.
bool IsValidUtf8(std::string_view bytes);

// How long a sequence with this first byte is; 1 for ASCII and for bytes no sequence starts with.
std::size_t Utf8SequenceLength(unsigned char lead);

// Checks a byte stream block by block; a sequence split between blocks is checked whole.
class Utf8Checker {
public:
    void Feed(std::string_view block);
    bool Valid() const { return valid_ && pending_.empty(); }

private:
    std::string pending_; // the start of a sequence the last block cut short
    bool valid_ = true;
};
