// Frame animations: the frame shown follows game time at the animation's speed, whatever that speed.
#include <gtest/gtest.h>

#include <limits>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "harness/harness.h"

namespace velnora {
namespace {

TEST(AnimatorTest, ShowsTheFrameOfItsTimeAtAnySpeed) {
    const Sprite sprites[3] = {};
    const struct {
        float fps;
        bool loop;
        double seconds;
        int frame;  // -1: any of the three, the speed being beyond what a screen shows
    } cases[] = {
        {8, true, 0.3, 2},
        {8, true, 0.4, 0},  // round again
        {8, false, 10, 2},  // held on the last frame
        {1e30f, true, 1.0 / 60, -1},
        {1e30f, false, 1.0 / 60, 2},
        {std::numeric_limits<float>::infinity(), true, 1.0 / 60, 0},
        {std::numeric_limits<float>::infinity(), false, 1.0 / 60, 2},
        {std::numeric_limits<float>::max(), true, 1e6, -1},
    };
    Harness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + (c.loop ? " looping, " : " once, ") + std::to_string(c.seconds) +
                     " s");
        Animation animation;
        animation.fps = c.fps;
        animation.loop = c.loop;
        for (const Sprite& s : sprites) animation.frames.push_back(&s);
        GameObject* object = h.GetEngine().CreateObject("Animated");
        Image* image = object->AddComponent<Image>();
        Animator* animator = object->AddComponent<Animator>();
        animator->SetAnimation(&animation);
        animator->Advance(c.seconds);
        if (c.frame >= 0) {
            EXPECT_EQ(animator->Frame(), c.frame);
        }
        ASSERT_GE(animator->Frame(), 0);
        ASSERT_LT(animator->Frame(), 3);
        EXPECT_EQ(image->sprite, &sprites[animator->Frame()]);
    }
}

}  // namespace
}  // namespace velnora
