#pragma once

#include "cpu/ProcessorFeatures.h"

#include <array>
#include <cstddef>
#include <string_view>

// The ways a substitution is learnt from two texts and applied to one, side by side so they can
// be held against each other. ShapeKeepingSubstitution and Substitute pick the widest the
// processor has.

// What each byte value has been seen to become, kUnseen where it has not been seen yet.
using SeenSubstitution = std::array<int, 256>;
// What each byte value becomes, as ByteSubstitution's tables say.
using SubstitutionTable = std::array<unsigned char, 256>;
constexpr int kUnseen = -1;

// Adds what `from` shows each byte of it becoming in `to` (of the same length) to `seen`. False
// as soon as the two cannot be one substitution that keeps bytes from 0x80 up and ASCII ASCII: a
// byte becomes something else than before, a byte from 0x80 up changes, or ASCII becomes a byte
// from 0x80 up.
bool LearnSubstitutionScalar(std::string_view from, std::string_view to, SeenSubstitution& seen);
void SubstituteScalar(char* bytes, std::size_t n, const SubstitutionTable& table);

#if QUIRLPAD_X86_AVX2
// Only where HasAvx2().
bool LearnSubstitutionAvx2(std::string_view from, std::string_view to, SeenSubstitution& seen);
// Only where HasAvx2(), and for a table that keeps every byte from 0x80 up.
void SubstituteAvx2(char* bytes, std::size_t n, const SubstitutionTable& table);
#endif
