#pragma once

#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Runs of ASCII, the bulk of most text, are checked eight bytes at a time.
bool IsValidUtf8(std::string_view bytes);
