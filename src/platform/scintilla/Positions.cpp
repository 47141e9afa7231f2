/*
 * Rebuilds full byte positions from their low 32 bits, and steps back over UTF-8 continuation
 * bytes to where a character starts.
 */
#include "Positions.h"

#include "DocumentCharacters.h"

#include <Qsci/qsciscintillabase.h>
#include <array>

namespace {
constexpr std::size_t kLowSpan = std::size_t{1} << 32;
}

std::size_t FirstAtOrAfter(std::size_t floor, std::uint32_t low) {
    // The unsigned subtraction wraps to the distance forward: floor 0x1FFFFFFF0 and low 0x10 give
    // 0x20, so the result is 0x200000010.
    return floor + static_cast<std::uint32_t>(low - static_cast<std::uint32_t>(floor));
}

std::optional<std::size_t> NearestWithin(std::size_t near, std::size_t last, std::uint32_t low) {
    const std::size_t base = near / kLowSpan * kLowSpan + low;
    std::optional<std::size_t> nearest;
    const auto distance = [near](std::size_t position) {
        return position > near ? position - near : near - position;
    };
    // The nearest match may lie in a neighbouring span: for near 0x1FFFFFFF0 and low 0x10, base is
    // 0x100000010, but base + kLowSpan is only 0x20 away.
    for (const std::size_t candidate : std::array{base - kLowSpan, base, base + kLowSpan}) {
        // With base below kLowSpan the subtraction wraps, so that candidate is no position.
        const bool inRange =
            candidate <= last && (candidate != base - kLowSpan || base >= kLowSpan);
        if (inRange && (!nearest || distance(candidate) < distance(*nearest))) {
            nearest = candidate;
        }
    }
    return nearest;
}

long CharacterStart(const QsciScintillaBase& editor, long position) {
    using Base = QsciScintillaBase;
    constexpr long kContinuationMask = 0xC0;
    constexpr long kContinuation = 0x80;
    if (!HoldsUtf8(editor)) {
        return position;
    }
    while (position > 0 &&
           (editor.SendScintilla(Base::SCI_GETCHARAT, static_cast<unsigned long>(position)) &
            kContinuationMask) == kContinuation) {
        --position;
    }
    return position;
}
