#include "document/PiecesAhead.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Pieces made on the other thread come to the taker whole and in order, however the two threads'
// speeds differ; a maker that stops there, or either side raising, ends the work with every piece
// made before it taken, or with the error, and never leaves a thread behind.
TEST(PiecesAhead, EveryPieceIsTakenInOrderAndAStopOrAnErrorEndsTheWork) {
    struct Case {
        const char* name;
        std::size_t stopAt;   // the maker gives nothing for this piece
        std::size_t makerErr; // the maker raises for this piece
        std::size_t takerErr; // the taker raises at this piece
        bool complete;
        std::size_t taken;
        bool raises;
    };
    constexpr std::size_t kNever = 1000;
    const Case cases[] = {
        {"all of them", kNever, kNever, kNever, true, 300, false},
        {"the maker stops", 120, kNever, kNever, false, 120, false},
        {"the maker raises", kNever, 5, kNever, false, 5, true},
        {"the taker raises", kNever, kNever, 7, false, 7, true},
        {"none", 0, kNever, kNever, false, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> taken;
        bool complete = false;
        bool raised = false;
        try {
            complete = InPiecesAhead<std::string>(
                300,
                [&c](std::size_t k) -> std::optional<std::string> {
                    if (k == c.makerErr) {
                        throw std::runtime_error("maker");
                    }
                    if (k == c.stopAt) {
                        return std::nullopt;
                    }
                    return std::string(k % 7 * 1000, static_cast<char>('a' + k % 26));
                },
                [&c, &taken](std::size_t k, const std::string& piece) {
                    if (k == c.takerErr) {
                        throw std::runtime_error("taker");
                    }
                    taken.push_back(piece);
                });
        } catch (const std::runtime_error&) {
            raised = true;
        }
        EXPECT_EQ(raised, c.raises) << c.name;
        EXPECT_EQ(complete, c.complete) << c.name;
        ASSERT_EQ(taken.size(), c.taken) << c.name;
        for (std::size_t k = 0; k < taken.size(); ++k) {
            ASSERT_EQ(taken[k], std::string(k % 7 * 1000, static_cast<char>('a' + k % 26)))
                << c.name << " " << k;
        }
    }
}

} // namespace
