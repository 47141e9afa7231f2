/*
 * Checks how a frame is moved, and shrunk only where it is larger, to lie within a screen's free
 * area. A frame 389 wide at x 346 would end at 735, past 640, so it moves to 640 - 389 = 251.
 */
#include "forms/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, AWindowLiesWhollyOnTheScreenAndShrinksOnlyWhereItMust) {
    struct Case {
        const char* name;
        QRect frame;
        QRect fitted;
    };
    // A 1280 x 1024 screen at scale 2, less a panel at the top; then a second screen beside it.
    const QRect available(0, 24, 640, 488);
    const Case cases[] = {
        {"fits where it is", {346, 250, 200, 100}, {346, 250, 200, 100}},
        {"off the right and bottom", {346, 250, 389, 300}, {251, 212, 389, 300}},
        {"above and left of it", {-50, 0, 100, 100}, {0, 24, 100, 100}},
        {"wider and taller", {-30, -30, 700, 520}, {0, 24, 640, 488}},
        {"wider only", {100, 100, 700, 100}, {0, 100, 640, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitOnScreen(c.frame, available), c.fitted) << c.name;
    }
    // Only the bottom sticks out: 900 + 300 passes 1080, so y becomes 780.
    EXPECT_EQ(FitOnScreen({1700, 900, 400, 300}, {1280, 0, 1920, 1080}), QRect(1700, 780, 400, 300))
        << "a second screen";
}

} // namespace
