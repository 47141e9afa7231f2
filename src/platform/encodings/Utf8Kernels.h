#pragma once

#include "cpu/ProcessorFeatures.h"

#include <string_view>

// The ways the UTF-8 check can run, side by side so they can be held against each other.
// IsValidUtf8 picks the widest the processor has.

bool IsValidUtf8Scalar(std::string_view bytes);

#if QUIRLPAD_X86_AVX2
// Only where HasAvx2().
bool IsValidUtf8Avx2(std::string_view bytes);
#endif
