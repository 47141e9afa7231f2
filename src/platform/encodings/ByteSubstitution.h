#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// What each byte value becomes.
using ByteTable = std::array<unsigned char, 256>;

// The substitution that turns `from` into `to` byte by byte, when there is one that keeps the
// text's shape: the same length, CR and LF exactly where they were, bytes from 0x80 up
// unchanged and ASCII staying ASCII (so the line index, the UTF-8 character counts and whether
// the text is UTF-8 all stay as they are), and no two bytes made one, so that it can be undone.
// Bytes absent from `from` map to themselves. `compared` is told the number of bytes compared
// after each piece and may raise to stop.
std::optional<ByteTable>
ShapeKeepingSubstitution(std::string_view from, std::string_view to,
                         const std::function<void(std::size_t compared)>& compared = {});

// The same learnt piece by piece, for texts that are never whole at once: each piece of `from`
// is given with the piece of `to` in its place.
class SubstitutionLearner {
public:
    SubstitutionLearner();
    // False, and every later piece refused, once a byte has become two different ones.
    bool Learn(std::string_view from, std::string_view to);
    // The substitution learnt, when it keeps the text's shape as ShapeKeepingSubstitution's do.
    std::optional<ByteTable> Table() const;

private:
    std::array<int, 256> seen_;
    bool consistent_ = true;
};

// The table that gives back what `table` changed, for every byte `table` produces.
ByteTable Inverse(const ByteTable& table);

bool IsIdentity(const ByteTable& table);

// Whether the table keeps this text's shape as ShapeKeepingSubstitution's tables do, judged on
// the byte values the text holds: CR and LF stay and nothing becomes one, bytes from 0x80 up
// stay, ASCII stays ASCII, and no two of them are made one.
bool KeepsShapeOf(const ByteTable& table, std::string_view text);

// What the table does to the bytes this text holds, every other byte staying as it is: where the
// table keeps the text's shape, its Inverse gives the text back, which the whole table's need not
// when it also turns a byte the text lacks into one the text holds.
ByteTable NarrowedTo(const ByteTable& table, std::string_view text);

void Substitute(char* bytes, std::size_t n, const ByteTable& table);
