#pragma once

#include <array>

// A single-byte code page: Windows' number for it, its name, and the character of each byte.
struct CodePageTable {
    int number;
    const char* name;
    std::array<char16_t, 256> characters;
};

extern const std::array<CodePageTable, 35> kCodePageTables;
