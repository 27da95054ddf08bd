// A sticker's size and turn: kept within their limits, and the text stored beside a slot's record.
#include <gtest/gtest.h>

#include "codec/sticker_poses_text.h"

namespace velnora {
namespace {

TEST(StickerPoseTest, SizesStayWithinTheLimitsAndTurnsNearAQuarterSnapOntoIt) {
    // A turn is reduced to less than a full circle and moves onto a quarter at most 5 degrees
    // away: 725 is 5 past two circles and gives 0, 355.5 goes up to 0, while 95.5 and 354.5 stay.
    const struct {
        StickerPose in, out;
    } cases[] = {
        {{0.39f, 0}, {0.4f, 0}},     {{0.4f, 0}, {0.4f, 0}},   {{2.51f, 0}, {2.5f, 0}}, {{9, 0}, {2.5f, 0}},
        {{1, -90}, {1, 270}},         {{1, 725}, {1, 0}},   {{1, 94.9f}, {1, 90}},  {{1, 95.5f}, {1, 95.5f}},
        {{1, 355.5f}, {1, 0}}, {{1, 354.5f}, {1, 354.5f}},        {{1, 184}, {1, 180}},     {{1, 30}, {1, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.scale << " at " << c.in.angle);
        const StickerPose got = Limited(c.in);
        EXPECT_NEAR(got.scale, c.out.scale, 1e-5);
        EXPECT_NEAR(got.angle, c.out.angle, 1e-4);
    }
}

TEST(StickerPoseTest, TheStoredTextGivesBackEveryKindsPosesAndLeavesPlainKindsOut) {
    StickerPoses poses;
    poses[1] = {{2.5f, 90}, {1, 0}, {0.4f, 33}};  // wings
    poses[2] = {{1.25f, 315}};                    // a pet
    poses[4] = {{1, 0}};                          // a plain label: not written
    const std::string text = EncodeStickerPoses(poses);
    // Sizes are stored in hundredths, so 2.5 becomes 250. The plain pose inside the first list is
    // written as 100@0, because the pose after it is known only by its place.
    EXPECT_EQ(text, "1|T:250@90,100@0,40@33;U:125@315");
    const std::optional<StickerPoses> read = DecodeStickerPoses(text);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[1], poses[1]);
    EXPECT_EQ((*read)[2], poses[2]);
    EXPECT_TRUE((*read)[4].empty());
    // A text with no kinds is valid and gives empty poses; an unset optional would not compare
    // equal.
    EXPECT_EQ(DecodeStickerPoses("1|"), StickerPoses{});
}

TEST(StickerPoseTest, ADamagedTextIsRefusedWhole) {
    // Limits are enforced here, not applied: 39 and 251 lie one step outside 40 to 250, and 360 is
    // refused instead of wrapped to 0.
    for (const char* text : {"", "2|T:100@0", "1|T:100@0;", "1|T100@0", "1|A:100@0", "1|T:100@0;T:100@0",
                             "1|T:39@0", "1|T:251@0", "1|T:100@360", "1|T:100@-1", "1|T:100", "1|T:100@0,",
                             "1|T:1x0@0", "1|T:100@0 "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeStickerPoses(text));
    }
}

}  // namespace
}  // namespace velnora
