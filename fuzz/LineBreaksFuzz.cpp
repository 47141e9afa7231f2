// Line breaks made CR LF a block at a time, against the whole text done by hand; measuring each
// block gives what appending it gives.
// Input: a choice of where blocks are cut, then the text.

#include "Fuzzing.h"
#include "encodings/LineBreakNormalizer.h"

#include <string>

namespace {

std::string EveryBreakCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t cuts = input.Choice();
    const std::string_view text = input.Rest();
    const std::string expected = EveryBreakCrLf(text);

    std::string whole;
    LineBreakNormalizer().Append(text.data(), text.size(), whole);
    Require(whole == expected, "the whole text normalized");

    LineBreakNormalizer appending;
    LineBreakNormalizer measuring;
    std::string inBlocks;
    for (const std::string_view block : Blocks(text, cuts)) {
        const std::size_t before = inBlocks.size();
        appending.Append(block.data(), block.size(), inBlocks);
        Require(measuring.Measure(block.data(), block.size()) == inBlocks.size() - before,
                "a block measured as appended");
    }
    Require(inBlocks == expected, "the text normalized in blocks");
    return 0;
}
