#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui_builder.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// Three squares side by side, red under green under blue, with the middle one left out of a capture.
// The blue square is drawn after the left-out one, so the frame cannot just be read half drawn.
TEST(CaptureFrameTest, LeftOutObjectsAreMissingFromThePictureButNotFromTheFrame) {
    for (bool leftOutLast : {false, true}) {
        Harness h;
        Engine& e = h.GetEngine();
        GameObject* root = e.CreateObject("Root");
        ui::AddImage(root, "Red", {-200, 0}, {100, 100}, {1, 0, 0, 1});
        ui::AddImage(root, "Green", {0, 0}, {100, 100}, {0, 1, 0, 1});
        if (!leftOutLast) ui::AddImage(root, "Blue", {200, 0}, {100, 100}, {0, 0, 1, 1});
        const GameObject* green = e.Find("Green");
        ImageRgb picture;
        int calls = 0;
        e.CaptureFrame({green}, [&](ImageRgb p) {
            picture = std::move(p);
            ++calls;
        });
        h.Frames(1);
        ASSERT_EQ(calls, 1) << leftOutLast;
        auto at = [](const ImageRgb& img, int x, int y) { return &img.pixels[(static_cast<size_t>(y) * img.width + x) * 3]; };
        EXPECT_EQ(at(picture, 160, 640)[0], 255) << leftOutLast;  // red is in the picture
        EXPECT_EQ(at(picture, 360, 640)[1], 0) << leftOutLast;    // green is not
        if (!leftOutLast) {
            EXPECT_EQ(at(picture, 560, 640)[2], 255);  // blue, drawn after it, is
        }
        const ImageRgb shown = h.Screenshot();
        EXPECT_EQ(at(shown, 360, 640)[1], 255) << leftOutLast;  // the player sees green
        if (!leftOutLast) {
            EXPECT_EQ(at(shown, 560, 640)[2], 255);
        }
        h.Frames(1);
        EXPECT_EQ(calls, 1) << "one picture for one request";
    }
}

}  // namespace
}  // namespace velnora
