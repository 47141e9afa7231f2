#pragma once

#include <cstddef>
#include <string>

// Turns every line break of a byte stream (CR LF, lone CR, lone LF) into CR LF, block by block.
// A CR at the end of one block and an LF at the start of the next are still one break.
class LineBreakNormalizer {
public:
    void Append(const char* block, std::size_t n, std::string& out);
    // How many bytes Append would give for the block, advancing the same way.
    std::size_t Measure(const char* block, std::size_t n);

private:
    // 1 when the block begins with the LF of a CR that ended the one before, else 0.
    std::size_t JoinedLineFeed(const char* block, std::size_t n);

    bool afterCarriageReturn_ = false;
};
