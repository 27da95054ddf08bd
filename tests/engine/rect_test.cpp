// Nested masks clip to the part both rectangles cover, on screen and in the doll picture alike.
#include <gtest/gtest.h>

#include "platform/types.h"

namespace velnora {
namespace {

struct IntersectCase {
    const char* name;
    Rect a, b, both;
};

const IntersectCase kCases[] = {
    {"overlapping corners", {0, 0, 4, 4}, {2, 2, 4, 4}, {1, 1, 2, 2}},
    {"one inside the other", {0, 0, 10, 10}, {1, -2, 2, 4}, {1, -2, 2, 4}},
    {"taller but narrower", {0, 0, 4, 2}, {1, 0, 2, 8}, {1, 0, 2, 2}},
    {"apart: nothing", {0, 0, 2, 2}, {5, 5, 2, 2}, {0, 0, 0, 0}},
};

TEST(RectTest, IntersectKeepsWhatBothCover) {
    for (const IntersectCase& c : kCases) {
        for (const Rect& got : {c.a.Intersect(c.b), c.b.Intersect(c.a)}) {
            EXPECT_FLOAT_EQ(got.w, c.both.w) << c.name;
            EXPECT_FLOAT_EQ(got.h, c.both.h) << c.name;
            if (c.both.w > 0) {
                EXPECT_FLOAT_EQ(got.cx, c.both.cx) << c.name;
                EXPECT_FLOAT_EQ(got.cy, c.both.cy) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace velnora
