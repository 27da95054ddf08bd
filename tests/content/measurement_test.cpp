// Catalogue sizes, positions and touch boxes come from the trimmed pictures on the art board.
#include <gtest/gtest.h>

#include "area_fixture.h"

namespace velnora::content::test {
namespace {

using nlohmann::json;

// Uses at() for both the key and the index, so a catalogue without the list, or with too few
// entries, throws and fails the test instead of reading past the end. The entry is returned by
// value, so the catalogue it came from may be a temporary.
json Entry(const json& catalogue, std::size_t index) {
    return catalogue.at("Llist").at(index);
}

TEST(Measurement, TrimmedBoxGivesSizeAndPositionFromTheBoardCentre) {
    AreaFixture area;
    area.AddRect("A0000", 100, 200, 40, 60);  // centre (120, 230)
    area.AddRect("A0010", 300, 470, 41, 21);  // odd sizes grow to even ones so the centre stays whole
    ASSERT_TRUE(area.Build({{"area", "A"}, {"items", {{{"code", "A0000"}}, {{"code", "A0010"}}}}}).empty());
    const json first = Entry(area.Catalogue("A"), 0);
    EXPECT_EQ(first.at("sCode"), "A0000");
    EXPECT_EQ(first.at("iWidth"), 40);
    EXPECT_EQ(first.at("iHeight"), 60);
    EXPECT_EQ(first.at("iXPosition"), -200);  // 120 - 320
    EXPECT_EQ(first.at("iYPosition"), 250);   // 480 - 230, y up
    const json second = Entry(area.Catalogue("A"), 1);
    // Entries are numbered from 0 in the order the manifest lists them, so the second item gets 1.
    EXPECT_EQ(second.at("iNumber"), 1);
    EXPECT_EQ(second.at("iWidth"), 42);
    EXPECT_EQ(second.at("iHeight"), 22);
    EXPECT_EQ(second.at("iXPosition"), 1);   // 300 + 21 - 320
    EXPECT_EQ(second.at("iYPosition"), -1);  // 480 - 481
}

TEST(Measurement, TouchBoxIsTheTrimmedBoxUnlessAuthored) {
    AreaFixture area;
    area.AddRect("G0000S", 200, 100, 80, 120);
    area.AddRect("G0000B", 200, 100, 80, 120);
    area.AddRect("G0000L", 200, 100, 80, 120);
    // Drawn in another colour because the build refuses two items of a category that look alike,
    // and these two share the same box.
    area.AddRect("G0010S", 200, 100, 80, 120, "#cc3344");
    area.AddRect("G0010B", 200, 100, 80, 120);
    area.AddRect("G0010L", 200, 100, 80, 120);
    // An authored touch box is given as width, height, x offset, y offset. The second item's own
    // picture is still 80 x 120, so 30 x 40 can only come from the manifest.
    const json items = {{{"code", "G0000S"}}, {{"code", "G0010S"}, {"touch", {30, 40, 5, -6}}}};
    ASSERT_TRUE(area.Build({{"area", "G"}, {"items", items}}).empty());
    const json measured = Entry(area.Catalogue("G"), 0), authored = Entry(area.Catalogue("G"), 1);
    // With nothing authored, the touch box takes the picture's size and both offsets are zero.
    EXPECT_EQ(std::vector<int>({measured["iWidthCollider"], measured["iHeightCollider"], measured["iOffsetX"],
                                measured["iOffsetY"]}),
              std::vector<int>({80, 120, 0, 0}));
    EXPECT_EQ(std::vector<int>({authored["iWidthCollider"], authored["iHeightCollider"], authored["iOffsetX"],
                                authored["iOffsetY"]}),
              std::vector<int>({30, 40, 5, -6}));
}

// The game shows a hair's layers and an animation's frames in the item's one rectangle, so they all
// share the box that holds every one of them.
TEST(Measurement, LayersAndFramesShareTheUnionBox) {
    // No single picture spans the expected box. E0011L sets the left edge at 90, E0013L the right
    // edge at 160 and E0013O the bottom at 160, so 70 x 60 appears only if the union runs over the
    // layers and the frames together.
    AreaFixture area;
    area.AddRect("E0011O", 100, 100, 50, 50);
    area.AddRect("E0011B", 100, 100, 50, 50);
    area.AddRect("E0011L", 90, 100, 50, 50);
    area.AddRect("E0012O", 100, 100, 50, 50);
    area.AddRect("E0013O", 100, 110, 50, 50);
    area.AddRect("E0012B", 100, 100, 50, 50);
    area.AddRect("E0013B", 100, 100, 50, 50);
    area.AddRect("E0012L", 100, 100, 50, 50);
    area.AddRect("E0013L", 100, 100, 60, 50);
    // Only the O picture is listed; its B and L layers are found from the code. With a numbered
    // code the frames are the numbers that follow: E0011 is the still, E0012 and E0013 are its two
    // frames.
    ASSERT_TRUE(area.Build({{"area", "E"}, {"items", {{{"code", "E0011O"}, {"frames", 2}}}}}).empty());
    const json entry = Entry(area.Catalogue("E"), 0);
    EXPECT_EQ(entry.at("iWidth"), 70);   // 90 to 160
    EXPECT_EQ(entry.at("iHeight"), 60);  // 100 to 160
    const json index = area.Index("E");
    // A rect holds x, y, width and height. The O and B pictures are drawn 50 wide, yet each must
    // be indexed at the shared 70.
    for (const char* path : {"Images/E/E0011O", "Images/E/E0011B", "Images/E/E0011L"}) {
        EXPECT_EQ(index.at(path).at("rect")[2], 70) << path;
    }
    // Both frames of the L layer are drawn 50 high; the height of 60 comes from E0013O, which is
    // in another layer.
    for (const json& frame : index.at("ImagesAni/E/E0011L").at("frames")) EXPECT_EQ(frame.at("rect")[3], 60);
    EXPECT_EQ(index.at("ImagesAni/E/E0011O").at("still").at("name"), "E0011O");
}

TEST(Measurement, ColourEntriesAndSpeechBubbleTextBoxes) {
    AreaFixture area;
    area.AddRect("V0000", 0, 0, 20, 20);
    const json bubble = {
        {"code", "V0000"},
        {"textbox", {{"width", 120}, {"height", 40}, {"x", 3}, {"y", -8}, {"colour", "#223344"}}}};
    ASSERT_TRUE(area.Build({{"area", "V"}, {"items", {bubble, {{"colour", "#FFEEDDCC"}}}}}).empty());
    const json list = area.Catalogue("V").at("Llist");
    // Two manifest items make three entries, since the bubble gives one for its picture and one
    // for its text box. The assertion must stop the test here, because indexing a const json array
    // past its end is undefined.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].at("sCode"), "#223344");
    EXPECT_EQ(std::vector<int>(
                  {list[1]["iWidth"], list[1]["iHeight"], list[1]["iXPosition"], list[1]["iYPosition"]}),
              std::vector<int>({120, 40, 3, -8}));
    EXPECT_EQ(list[2].at("sCode"), "#FFEEDDCC");
    // The number counts catalogue entries, not manifest items: this colour is the second item but
    // the third entry.
    EXPECT_EQ(list[2].at("iNumber"), 2);
}

}  // namespace
}  // namespace velnora::content::test
