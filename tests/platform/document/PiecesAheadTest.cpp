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

// Pieces handed on arrive whole and in order, however large; an error of the taker reaches the
// hands, and the pieces after it are dropped; a hand that stops halfway leaves no thread behind.
TEST(PiecesHandedOn, EveryPieceArrivesInOrderAndAnErrorOfTheTakerReachesTheHands) {
    std::string handed;
    std::string taken;
    {
        PiecesHandedOn taking([&taken](const std::string& piece) { taken += piece; });
        for (std::size_t k = 0; k < 40; ++k) {
            const std::string piece(k * 37'000, static_cast<char>('a' + k % 26));
            handed += piece;
            taking.Hand(piece);
        }
        taking.Finish();
    }
    EXPECT_TRUE(taken == handed);

    std::size_t takes = 0;
    PiecesHandedOn failing([&takes](const std::string&) {
        if (++takes == 3) {
            throw std::runtime_error("no room");
        }
    });
    EXPECT_THROW(
        {
            for (int k = 0; k < 100; ++k) {
                failing.Hand("piece");
            }
        },
        std::runtime_error);
    EXPECT_THROW(failing.Finish(), std::runtime_error);
    EXPECT_EQ(takes, 3u);

    std::size_t left = 0;
    {
        PiecesHandedOn stopped([&left](const std::string&) { ++left; });
        stopped.Hand("one");
        stopped.Hand("two");
    }
    EXPECT_EQ(left, 2u);
}

} // namespace
