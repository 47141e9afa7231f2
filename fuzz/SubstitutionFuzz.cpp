// The substitution found between an old text and a new one, against the only table that could
// do it, built and tried byte by byte; and a journal's table judged on a text, against the same
// conditions checked by hand, and undone once narrowed to the text as the replay does.
// Input: a choice, then either the old text and the new one in halves (choice 2 set), the old
// text changed through up to 15 byte pairs that follow the choice (choice 2 clear), or a
// 256-byte table and the text (choice 1 set).

#include "Fuzzing.h"
#include "encodings/ByteSubstitution.h"

#include <array>
#include <string>

namespace {

bool IsLineBreak(int byte) {
    return byte == '\r' || byte == '\n';
}

// CR and LF stay and nothing becomes one, bytes from 0x80 up stay, ASCII stays ASCII.
bool KeepsShape(int from, int to) {
    if (IsLineBreak(from) || IsLineBreak(to) || from >= 0x80) {
        return from == to;
    }
    return to < 0x80;
}

std::array<bool, 256> Held(std::string_view text) {
    std::array<bool, 256> held{};
    for (const char byte : text) {
        held[static_cast<unsigned char>(byte)] = true;
    }
    return held;
}

// Whether the table keeps the shape of every byte the text holds and makes no two of them one.
bool KeepsShapeByHand(const ByteTable& table, std::string_view text) {
    const std::array<bool, 256> held = Held(text);
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            if (held[a] &&
                (!KeepsShape(a, table[a]) || (held[b] && a != b && table[a] == table[b]))) {
                return false;
            }
        }
    }
    return true;
}

std::string Applied(std::string_view text, const ByteTable& table) {
    std::string applied(text);
    Substitute(applied.data(), applied.size(), table);
    return applied;
}

ByteTable Identity() {
    ByteTable table;
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<unsigned char>(byte);
    }
    return table;
}

// Each byte of `from` must become what it became where it first stands, bytes it lacks stay:
// the one table that could turn `from` into `to`, if any can.
ByteTable OnlyCandidate(std::string_view from, std::string_view to) {
    ByteTable table = Identity();
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto byte = static_cast<unsigned char>(from[i]);
        if (!seen[byte]) {
            seen[byte] = true;
            table[byte] = static_cast<unsigned char>(to[i]);
        }
    }
    return table;
}

void CheckDeduction(std::string_view from, std::string_view to) {
    std::size_t compared = 0;
    const auto found =
        ShapeKeepingSubstitution(from, to, [&compared](std::size_t n) { compared += n; });
    bool exists = from.size() == to.size();
    if (exists) {
        const ByteTable candidate = OnlyCandidate(from, to);
        exists = Applied(from, candidate) == to && KeepsShapeByHand(candidate, from);
    }
    Require(found.has_value() == exists, "whether a substitution was found");
    if (!found) {
        return;
    }
    Require(compared == from.size(), "the bytes told compared");
    Require(Applied(from, *found) == to, "the substitution found makes the new text");
    Require(Applied(to, Inverse(*found)) == from, "its inverse makes the old text");
    const std::array<bool, 256> held = Held(from);
    for (int byte = 0; byte < 256; ++byte) {
        Require(held[byte] || (*found)[byte] == byte, "a byte the text lacks stays");
    }
    Require(IsIdentity(*found) == (from == to), "the identity found only for the same text");
}

void CheckTable(const ByteTable& table, std::string_view text) {
    const bool keeps = KeepsShapeByHand(table, text);
    Require(KeepsShapeOf(table, text) == keeps, "whether the table keeps the text's shape");
    if (keeps) {
        const ByteTable narrowed = NarrowedTo(table, text);
        const std::string turned = Applied(text, narrowed);
        Require(turned == Applied(text, table), "the table narrowed to the text");
        Require(Applied(turned, Inverse(narrowed)) == text, "the narrowed table undone");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choice = input.Choice();
    if (choice & 1) {
        const std::string_view bytes = input.Take(256);
        if (bytes.size() == 256) {
            ByteTable table;
            std::copy(bytes.begin(), bytes.end(), table.begin());
            CheckTable(table, input.Rest());
        }
    } else if (choice & 2) {
        const std::string_view rest = input.Rest();
        CheckDeduction(rest.substr(0, rest.size() / 2), rest.substr(rest.size() / 2));
    } else {
        ByteTable change = Identity();
        for (int pairs = input.Choice() % 16; pairs > 0; --pairs) {
            const std::uint8_t from = input.Choice();
            change[from] = input.Choice();
        }
        const std::string_view text = input.Rest();
        CheckDeduction(text, Applied(text, change));
    }
    return 0;
}
