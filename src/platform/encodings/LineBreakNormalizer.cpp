#include "LineBreakNormalizer.h"

#include "LineBreakKernels.h"

namespace {

std::size_t NextLoneBreak(const char* block, std::size_t from, std::size_t n) {
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        return NextLoneBreakAvx2(block, from, n);
    }
#endif
    return NextLoneBreakScalar(block, from, n);
}

std::size_t CountLoneBreaks(const char* block, std::size_t from, std::size_t n) {
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        return CountLoneBreaksAvx2(block, from, n);
    }
#endif
    return CountLoneBreaksScalar(block, from, n);
}

} // namespace

// A CR LF stays as it is, so the text between the other breaks goes on in one run. A CR that
// ends the block is written as a whole break at once; an LF that begins the next adds nothing.
std::size_t LineBreakNormalizer::JoinedLineFeed(const char* block, std::size_t n) {
    const bool joins = n > 0 && afterCarriageReturn_ && block[0] == '\n';
    if (n > 0) {
        afterCarriageReturn_ = block[n - 1] == '\r';
    }
    return joins ? 1 : 0;
}

void LineBreakNormalizer::Append(const char* block, std::size_t n, std::string& out) {
    std::size_t runStart = JoinedLineFeed(block, n);
    for (std::size_t i = NextLoneBreak(block, runStart, n); i < n;
         i = NextLoneBreak(block, i + 1, n)) {
        out.append(block + runStart, i - runStart);
        out.append("\r\n", 2);
        runStart = i + 1;
    }
    out.append(block + runStart, n - runStart);
}

std::size_t LineBreakNormalizer::Measure(const char* block, std::size_t n) {
    const std::size_t from = JoinedLineFeed(block, n);
    return n - from + CountLoneBreaks(block, from, n);
}
