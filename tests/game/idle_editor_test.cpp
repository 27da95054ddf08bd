#include "game_fixture.h"

namespace velnora::testing {
namespace {

// The editor left alone presents nothing once it has settled, and lets the loop sleep; a tap is drawn
// in the step that takes it.
TEST(IdleEditorTest, ASettledEditorPresentsNothingUntilATap) {
    Game g;
    g.Editor();
    g.H().Seconds(1);
    const SoftwareRenderer& renderer = g.H().Backend().renderer;
    const long settled = renderer.FramesPresented();
    for (int i = 0; i < 150; ++i) {
        g.H().Frames(1);
        ASSERT_GT(g.E().IdleSeconds(), 0) << "step " << i;
    }
    EXPECT_EQ(renderer.FramesPresented(), settled) << "2.5 s left alone";
    g.Tap("Img_Category5");
    EXPECT_EQ(renderer.FramesPresented(), settled + 1);
}

}  // namespace
}  // namespace velnora::testing
