#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

class QsciScintillaBase;

// Byte positions in the text. QScintilla's notices carry Scintilla's positions and lengths cut to
// their low 32 bits; past 2 GB the full value is found from a bound or a neighbour that Scintilla
// gives in full.

// The first position at or after `floor` whose low 32 bits are `low`.
std::size_t FirstAtOrAfter(std::size_t floor, std::uint32_t low);

// The position in [0, last] whose low 32 bits are `low` nearest to `near`; none when every
// such position lies past `last`.
std::optional<std::size_t> NearestWithin(std::size_t near, std::size_t last, std::uint32_t low);

// The start of the character the byte at `position` belongs to.
long CharacterStart(const QsciScintillaBase& editor, long position);
