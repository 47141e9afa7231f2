/*
 * Turns CR, LF and CR LF into CR LF, block by block. afterCarriageReturn_ lasts between calls, so
 * a pair split over two blocks still gives one break. Measure moves it too, so measuring and then
 * converting the same bytes takes a fresh state for each.
 */
#include "LineBreakNormalizer.h"

template <typename Emit>
void LineBreakNormalizer::Normalize(const char* block, std::size_t n, Emit emit) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = block[i];
        if (c != '\r' && c != '\n') {
            afterCarriageReturn_ = false;
            continue;
        }
        // The run may be empty: "a\r\nb" emits "a", the break, an empty run at the LF, then "b".
        emit(block + runStart, i - runStart);
        runStart = i + 1;
        // The CR already wrote the whole break; its LF adds nothing.
        if (c == '\n' && afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            continue;
        }
        emit("\r\n", 2);
        afterCarriageReturn_ = c == '\r';
    }
    emit(block + runStart, n - runStart);
}

void LineBreakNormalizer::Append(const char* block, std::size_t n, std::string& out) {
    Normalize(block, n, [&out](const char* data, std::size_t length) { out.append(data, length); });
}

std::size_t LineBreakNormalizer::Measure(const char* block, std::size_t n) {
    std::size_t total = 0;
    Normalize(block, n, [&total](const char*, std::size_t length) { total += length; });
    return total;
}
