// Every UTF-8 check against each other and against the standard's plain reading: the scalar
// check, the AVX2 one where the processor has it, the one the program picks, and the checker fed
// in blocks.
// Input: a choice of where blocks are cut, one of the text's alignment, then the text.

#include "Fuzzing.h"
#include "encodings/Utf8.h"
#include "encodings/Utf8Kernels.h"

#include <string>

namespace {

struct Lead {
    std::size_t length;
    char32_t bits;  // what the first byte gives of the code point
    char32_t least; // the least code point a sequence this long may carry
};

// What a sequence's first byte says; length 0 for a byte no sequence starts with.
Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, byte & 0x07u, 0x10000};
    }
    return {0, 0, 0};
}

// Each sequence decoded to its code point, which must be written in as few bytes as it needs,
// be no surrogate, and be at most U+10FFFF.
bool IsUtf8ByDecoding(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Lead lead = ReadLead(static_cast<unsigned char>(bytes[i]));
        if (lead.length == 0 || bytes.size() - i < lead.length) {
            return false;
        }
        char32_t c = lead.bits;
        for (std::size_t k = 1; k < lead.length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (c < lead.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += lead.length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t cuts = input.Choice();
    const std::size_t misalignment = input.Choice() % 32;
    // The vector check reads 32 bytes at a time: the text starts at every place in such a run.
    const std::string buffer = std::string(misalignment, '\0') + std::string(input.Rest());
    const std::string_view text = std::string_view(buffer).substr(misalignment);

    const bool expected = IsUtf8ByDecoding(text);
    Require(IsValidUtf8Scalar(text) == expected, "the scalar check");
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        Require(IsValidUtf8Avx2(text) == expected, "the AVX2 check");
    }
#endif
    Require(IsValidUtf8(text) == expected, "the check the program picks");
    Utf8Checker checker;
    for (const std::string_view block : Blocks(text, cuts)) {
        checker.Feed(block);
    }
    Require(checker.Valid() == expected, "the checker fed in blocks");
    return 0;
}
