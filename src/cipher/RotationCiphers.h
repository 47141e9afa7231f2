#pragma once

#include <cstddef>

// In-place rotation of the first n bytes of buffer. Each byte is read as a signed 8-bit value,
// so bytes from 0x80 up fall outside every rotated range and are never changed. Nothing at
// position n or beyond is touched and nothing is allocated.

// ROT13 on A-Z and a-z; with numbers also rotates the digits 0-9 by five.
void Rot13Text(char* buffer, std::size_t n, bool numbers);

// ROT47 on the printable range '!' (0x21) to '~' (0x7E).
void Rot47Text(char* buffer, std::size_t n);
