#pragma once

#include "CodePage.h"
#include "encodings/ByteCounts.h"
#include "encodings/FileEncoding.h"
#include "encodings/Utf8.h"

#include <optional>
#include <span>
#include <string_view>

// Of the code pages a text may be in, the one in which its bytes read most like words, by how
// common the letters they give are: a Cyrillic text read in the wrong one of its three code pages
// gives rare letters or box-drawing characters. The first when nothing tells them apart.
CodePage LikeliestCodePage(std::span<const CodePage> candidates, const ByteCounts& counts);

// The encoding of a file without a byte order mark, from its bytes: ISO-2022 when a detector
// took its first bytes to be; UTF-8 when they are mostly UTF-8; else the East Asian code page a
// detector took its first bytes to be; else the one-byte
// code page a detector took them to be, unless one of the user's
// code pages reads them alike, or the text is too short for the detector and one of the user's
// reads more of it as running text (letters, quotes, dashes); else the likeliest of the user's
// code pages, of those reading the most of it as running text; else (none given) its bytes as
// they are.
// Whether every byte from 0x80 up of a sample (which may end inside a character) forms a
// character of the East Asian code page.
bool ReadsAsCharacters(std::string_view sample, FileEncoding multiByteCodePage);

FileEncoding ChooseEncoding(const Utf8Census& census, const ByteCounts& counts,
                            std::span<const CodePage> candidates,
                            std::optional<FileEncoding> detected = std::nullopt);
