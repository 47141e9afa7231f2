#pragma once

#include "cpu/ProcessorFeatures.h"

#include <cstddef>

// The ways the line breaks that need changing are found, side by side so they can be held
// against each other; LineBreakNormalizer picks the widest the processor has. A break needs
// changing unless it is a CR LF: a CR not followed by an LF in the block (also one that ends
// it), or an LF not right after a CR of the block.

// The position of the first such break from `from` on, or n.
std::size_t NextLoneBreakScalar(const char* block, std::size_t from, std::size_t n);
// How many there are from `from` on.
std::size_t CountLoneBreaksScalar(const char* block, std::size_t from, std::size_t n);

#if QUIRLPAD_X86_AVX2
// Only where HasAvx2().
std::size_t NextLoneBreakAvx2(const char* block, std::size_t from, std::size_t n);
std::size_t CountLoneBreaksAvx2(const char* block, std::size_t from, std::size_t n);
#endif
