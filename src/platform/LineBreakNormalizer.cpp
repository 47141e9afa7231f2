#include "LineBreakNormalizer.h"

void LineBreakNormalizer::Append(const char* block, std::size_t n, std::string& out) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = block[i];
        if (c != '\r' && c != '\n') {
            afterCarriageReturn_ = false;
            continue;
        }
        out.append(block + runStart, i - runStart);
        runStart = i + 1;
        // The CR already wrote the whole break; its LF adds nothing.
        if (c == '\n' && afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            continue;
        }
        out.append("\r\n", 2);
        afterCarriageReturn_ = c == '\r';
    }
    out.append(block + runStart, n - runStart);
}
