/*
 * Learns from two texts of equal length which byte each byte value became, and applies, inverts or
 * narrows such tables. ShapeKeepingSubstitution gathers the pairs piece by piece into one partial
 * table, and Complete then checks it and fills the gaps. The functions share no state. To be able
 * to undo Substitute with a table from elsewhere, check KeepsShapeOf, then pass the result of
 * NarrowedTo to both Substitute and Inverse.
 */
#include "ByteSubstitution.h"

#include "TextPieces.h"

#include <algorithm>
#include <numeric>

namespace {
// Outside 0..255, so it differs from every real byte, NUL included.
constexpr int kUnmapped = -1;
using PartialTable = std::array<int, 256>;

bool IsLineBreak(int byte) {
    return byte == '\r' || byte == '\n';
}

bool KeepsShape(int from, int to) {
    if (IsLineBreak(from) || IsLineBreak(to) || from >= 0x80) {
        return from == to;
    }
    return to < 0x80;
}

// Each byte value seen in `from` must always become the same byte.
bool Collect(std::string_view from, std::string_view to, PartialTable& table) {
    // `to` must be at least as long as `from`. The table carries over between calls, so a clash
    // with an earlier piece is found too.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto a = static_cast<unsigned char>(from[i]);
        const auto b = static_cast<unsigned char>(to[i]);
        if (table[a] != b) {
            if (table[a] != kUnmapped) {
                return false;
            }
            table[a] = b;
        }
    }
    return true;
}

std::array<bool, 256> HeldBytes(std::string_view text) {
    std::array<bool, 256> held{};
    for (const char byte : text) {
        held[static_cast<unsigned char>(byte)] = true;
    }
    return held;
}

std::optional<ByteTable> Complete(const PartialTable& partial) {
    ByteTable table{};
    std::array<bool, 256> produced{};
    for (int byte = 0; byte < 256; ++byte) {
        const int to = partial[byte] == kUnmapped ? byte : partial[byte];
        if (partial[byte] != kUnmapped) {
            // Two mapped bytes may not share a target, but a target may equal an unmapped byte:
            // turning "a" into "b" gives a->b and leaves b->b.
            if (!KeepsShape(byte, to) || produced[to]) {
                return std::nullopt;
            }
            produced[to] = true;
        }
        table[byte] = static_cast<unsigned char>(to);
    }
    return table;
}
} // namespace

std::optional<ByteTable>
ShapeKeepingSubstitution(std::string_view from, std::string_view to,
                         const std::function<void(std::size_t compared)>& compared) {
    // Collect indexes both texts by the same position, so unequal sizes must be refused first.
    if (from.size() != to.size()) {
        return std::nullopt;
    }
    PartialTable partial;
    partial.fill(kUnmapped);
    std::size_t offset = 0;
    const bool consistent = ForEachTextPiece(from, [&](std::string_view piece) {
        if (!Collect(piece, to.substr(offset, piece.size()), partial)) {
            return false;
        }
        offset += piece.size();
        if (compared) {
            compared(piece.size());
        }
        return true;
    });
    return consistent ? Complete(partial) : std::nullopt;
}

ByteTable Inverse(const ByteTable& table) {
    ByteTable inverse;
    std::iota(inverse.begin(), inverse.end(), 0);
    for (int byte = 0; byte < 256; ++byte) {
        // Identity entries are skipped so they can't overwrite a real change: with a->b and b->b,
        // b must go back to a.
        if (table[byte] != byte) {
            inverse[table[byte]] = static_cast<unsigned char>(byte);
        }
    }
    return inverse;
}

bool KeepsShapeOf(const ByteTable& table, std::string_view text) {
    const std::array<bool, 256> held = HeldBytes(text);
    std::array<bool, 256> produced{};
    for (int byte = 0; byte < 256; ++byte) {
        if (!held[byte]) {
            continue;
        }
        const int to = table[byte];
        if (!KeepsShape(byte, to) || produced[to]) {
            return false;
        }
        produced[to] = true;
    }
    return true;
}

ByteTable NarrowedTo(const ByteTable& table, std::string_view text) {
    const std::array<bool, 256> held = HeldBytes(text);
    ByteTable narrowed;
    for (int byte = 0; byte < 256; ++byte) {
        // With a->b and c->b, the whole table's Inverse turns b into c; narrowed to a text holding
        // just "a", it turns b into a.
        narrowed[byte] = held[byte] ? table[byte] : static_cast<unsigned char>(byte);
    }
    return narrowed;
}

bool IsIdentity(const ByteTable& table) {
    for (int byte = 0; byte < 256; ++byte) {
        if (table[byte] != byte) {
            return false;
        }
    }
    return true;
}

void Substitute(char* bytes, std::size_t n, const ByteTable& table) {
    std::transform(bytes, bytes + n, bytes, [&table](char c) {
        // A plain char may be negative, so it is made unsigned before it indexes the table.
        return static_cast<char>(table[static_cast<unsigned char>(c)]);
    });
}
