#pragma once

#include "encodings/FileEncoding.h"

#include <optional>
#include <string_view>

// The encoding a detector's name for a character set stands for here: the Windows code page that
// holds what the name's own does ("ISO-8859-1" is read as Windows-1252, "TIS-620" as
// Windows-874, "SHIFT_JIS" as CP932). None for a name of no encoding this program reads.
std::optional<FileEncoding> EncodingOfCharsetName(std::string_view name);

// What a statistical detector (uchardet) takes a text's first bytes to be, as above. None where
// it names nothing this program reads.
std::optional<FileEncoding> DetectedEncoding(std::string_view sample);
