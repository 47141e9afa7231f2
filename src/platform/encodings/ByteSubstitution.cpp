/*
 * Learns which byte table turns one text into another, checks that it keeps the text's shape, and
 * applies or inverts it. Learning fills a partial table piece by piece, with kUnseen for bytes not
 * met yet; completing it makes those map to themselves and rejects a merge or a change of shape.
 * Learning and substituting use AVX2 kernels where the processor has them, else scalar ones.
 */
#include "ByteSubstitution.h"

#include "ByteSubstitutionKernels.h"
#include "TextPieces.h"

#include <algorithm>
#include <numeric>

namespace {

bool IsLineBreak(int byte) {
    return byte == '\r' || byte == '\n';
}

bool KeepsShape(int from, int to) {
    if (IsLineBreak(from) || IsLineBreak(to) || from >= 0x80) {
        return from == to;
    }
    return to < 0x80;
}

std::array<bool, 256> HeldBytes(std::string_view text) {
    std::array<bool, 256> held{};
    for (const char byte : text) {
        held[static_cast<unsigned char>(byte)] = true;
    }
    return held;
}

// Only seen bytes are checked for merging. If "aa" became "bb", a gives b and the unseen b also
// stays b, which is accepted because the text held no b.
std::optional<ByteTable> Complete(const SeenSubstitution& partial) {
    ByteTable table{};
    std::array<bool, 256> produced{};
    for (int byte = 0; byte < 256; ++byte) {
        const int to = partial[byte] == kUnseen ? byte : partial[byte];
        if (partial[byte] != kUnseen) {
            if (!KeepsShape(byte, to) || produced[to]) {
                return std::nullopt;
            }
            produced[to] = true;
        }
        table[byte] = static_cast<unsigned char>(to);
    }
    return table;
}

bool LearnSubstitution(std::string_view from, std::string_view to, SeenSubstitution& seen) {
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        return LearnSubstitutionAvx2(from, to, seen);
    }
#endif
    return LearnSubstitutionScalar(from, to, seen);
}

bool KeepsHighBytes(const ByteTable& table) {
    for (int byte = 0x80; byte < 256; ++byte) {
        if (table[byte] != byte) {
            return false;
        }
    }
    return true;
}
} // namespace

SubstitutionLearner::SubstitutionLearner() {
    seen_.fill(kUnseen);
}

bool SubstitutionLearner::Learn(std::string_view from, std::string_view to) {
    // The size test comes before the kernel, so both pieces have equal length there; after one
    // failure seen_ is no longer touched.
    consistent_ = consistent_ && from.size() == to.size() && LearnSubstitution(from, to, seen_);
    return consistent_;
}

std::optional<ByteTable> SubstitutionLearner::Table() const {
    return consistent_ ? Complete(seen_) : std::nullopt;
}

std::optional<ByteTable>
ShapeKeepingSubstitution(std::string_view from, std::string_view to,
                         const std::function<void(std::size_t compared)>& compared) {
    if (from.size() != to.size()) {
        return std::nullopt;
    }
    SubstitutionLearner learner;
    std::size_t offset = 0;
    const bool consistent = ForEachTextPiece(from, [&](std::string_view piece) {
        // The equal sizes checked above keep this range inside `to`; offset moves on only after
        // the piece is learnt.
        if (!learner.Learn(piece, to.substr(offset, piece.size()))) {
            return false;
        }
        offset += piece.size();
        if (compared) {
            compared(piece.size());
        }
        return true;
    });
    return consistent ? learner.Table() : std::nullopt;
}

ByteTable Inverse(const ByteTable& table) {
    ByteTable inverse;
    std::iota(inverse.begin(), inverse.end(), 0);
    for (int byte = 0; byte < 256; ++byte) {
        // Bytes that stay put are skipped so they cannot overwrite a moved one: with a to b and b
        // to b, the inverse of b is a.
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
        // With a and z both going to b, the whole table's inverse turns b into z, the later entry;
        // narrowed to a text holding only a, it gives a.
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
#if QUIRLPAD_X86_AVX2
    // The AVX2 kernel is given only tables that leave bytes from 0x80 up unchanged; others take
    // the scalar path.
    if (HasAvx2() && KeepsHighBytes(table)) {
        SubstituteAvx2(bytes, n, table);
        return;
    }
#endif
    SubstituteScalar(bytes, n, table);
}
