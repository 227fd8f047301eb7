/*
 * Checks where a dialog lands when it is centred over its owner and then moved to stay on the
 * screen. Each table row gives both rectangles and the expected corner; the size must come back
 * unchanged.
 */
#include "look/centering.h"

#include <gtest/gtest.h>

using desktop::Place;
using look::CenteredPosition;

namespace {

// The expected corners rest on this size: a dialog 300 wide can start at 1024 - 300 = 724 at most,
// one 200 high at 568.
constexpr int kW = 1024;
constexpr int kH = 768;

}  // namespace

TEST(Centering, CentredOverTheOwnerAndKeptOnTheScreen) {
    // In the first row x is 100 + (600 - 200) / 2 = 300. A dialog 900 high has a lowest start of
    // 768 - 900 = -132, so the limit at 0 must win.
    struct Case {
        const char* what;
        Place owner, dialog;
        int x, y;
    } cases[] = {
        // The dialog's own position never matters, only its size.
        {"inside", {100, 100, 600, 400}, {900, 700, 200, 100}, 300, 250},
        {"odd sizes halve towards zero", {0, 0, 101, 101}, {0, 0, 51, 50}, 25, 25},
        {"crosses the left edge", {-300, 100, 400, 400}, {0, 0, 300, 100}, 0, 250},
        {"crosses the lower edge", {100, 600, 400, 300}, {0, 0, 200, 200}, 200, 568},
        {"crosses the right edge", {800, 100, 400, 400}, {0, 0, 300, 100}, 724, 250},
        {"crosses the upper edge", {100, -200, 400, 400}, {0, 0, 200, 200}, 200, 0},
        {"touches the right edge exactly", {724, 100, 300, 400}, {0, 0, 300, 100}, 724, 250},
        {"crosses left and lower edges", {-500, 900, 400, 400}, {0, 0, 200, 200}, 0, 568},
        {"crosses right and upper edges", {900, -300, 400, 400}, {0, 0, 200, 200}, 824, 0},
        {"wider than the screen", {100, 100, 400, 400}, {0, 0, 1200, 100}, 0, 250},
        {"wider than the screen, owner far right",
         {2000, 100, 400, 400},
         {0, 0, 1200, 100},
         0,
         250},
        // The top edge stays at the top, the lower part off the screen.
        {"taller than the screen", {100, 100, 400, 400}, {0, 0, 200, 900}, 200, 0},
        {"taller than the screen, owner low", {100, 1300, 400, 400}, {0, 0, 200, 900}, 200, 0},
    };
    for (const auto& c : cases) {
        const Place p = CenteredPosition(c.owner, c.dialog, kW, kH);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(p.cx, c.dialog.cx) << c.what;
        EXPECT_EQ(p.cy, c.dialog.cy) << c.what;
    }
}
