// Every UTF-8 check against each other and against the standard's plain reading: the scalar
// check, the AVX2 one where the processor has it, the one the program picks, and the checker fed
// in blocks.
// Input: a choice of where blocks are cut, one of the text's alignment, then the text.

#include "Fuzzing.h"
#include "Utf8Reference.h"
#include "encodings/Utf8.h"
#include "encodings/Utf8Kernels.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t cuts = input.Choice();
    const std::size_t misalignment = input.Choice() % 32;
    // The vector check reads 32 bytes at a time: the text starts at every place in such a run.
    const std::string buffer = std::string(misalignment, '\0') + std::string(input.Rest());
    const std::string_view text = std::string_view(buffer).substr(misalignment);

    const bool expected = reference::IsUtf8(text);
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
