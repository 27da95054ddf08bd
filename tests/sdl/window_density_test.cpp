#include <gtest/gtest.h>

#include "platform/sdl/window_density.h"

namespace velnora::sdl {
namespace {

TEST(WindowDensityTest, TheDefaultWindowFillsNineTenthsOfTheDisplaysHeightInTheCanvasShape) {
    struct Case {
        Vec2 usable, window;
    };
    const Case cases[] = {
        {{1440, 2560}, {1296, 2304}},  // a tall dense display: the window is no longer held at the canvas size
        {{1920, 1040}, {526.5f, 936}},
        {{3840, 2120}, {1073.25f, 1908}},
        {{600, 2000}, {600, 1066.667f}},  // a narrow one: its width decides
    };
    for (const Case& c : cases) {
        const Vec2 w = DefaultWindowFor(c.usable);
        EXPECT_NEAR(w.x, c.window.x, 0.5f) << c.usable.x << "x" << c.usable.y;
        EXPECT_NEAR(w.y, c.window.y, 0.5f) << c.usable.x << "x" << c.usable.y;
    }
    EXPECT_EQ(DefaultWindowFor({0, 0}).x, kCanvasWidth);  // a display that reports nothing
}

TEST(WindowDensityTest, DensityFollowsTheRoomTheDisplayGivesSoAnEnlargedWindowStaysSharp) {
    struct Case {
        Vec2 window, display;
        int density;
    };
    const Case cases[] = {
        {{720, 1280}, {1440, 2560}, 2},   // a small window on a dense display: enlarging it stays sharp
        {{1296, 2304}, {1440, 2560}, 2},
        {{526, 936}, {1920, 1040}, 1},    // a landscape desktop cannot show the canvas at 1.5x
        {{1080, 1920}, {1080, 1920}, 2},  // exactly 1.5x
        {{1079, 1919}, {1079, 1919}, 1},
        {{1600, 2800}, {0, 0}, 2},        // no display reported: the window alone decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(DensityFor(c.window, c.display), c.density) << c.window.x << " on " << c.display.x << "x" << c.display.y;
}

}  // namespace
}  // namespace velnora::sdl
