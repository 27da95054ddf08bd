// Sprite sheets keep the manifest's order (the game indexes them), whatever order packing chose.
#include <gtest/gtest.h>

#include <set>

#include "area_fixture.h"
#include "asset_reader.h"
#include "packer.h"
#include "png_io.h"

namespace velnora::content::test {
namespace {

using nlohmann::json;

// The index keeps rects in 1x units as x, y, width, height. The centre is found first and scaled
// afterwards, so both densities are sampled at the same spot: a rect 30 wide at x = 2 is read at
// 17 on the 1x page and at 34 on the 2x page.
std::uint32_t CentrePixel(const Image& texture, const json& rect, int scale) {
    const int x = (rect[0].get<int>() + rect[2].get<int>() / 2) * scale;
    const int y = (rect[1].get<int>() + rect[3].get<int>() / 2) * scale;
    return texture.At(x, y);
}

TEST(Sheet, SpritesFollowTheManifestAndPointAtTheirOwnPixels) {
    AreaFixture area;
    area.AddRect("S0020", 0, 0, 30, 200, "#ff0000");  // tallest: packed first, listed first
    area.AddRect("S0000", 0, 0, 300, 20, "#00ff00");
    area.AddRect("S0010", 0, 0, 12, 12, "#0000ff");
    // This order differs from the order of the codes, from the order the pictures were added and
    // from their heights sorted either way, so a sheet sorted by one of those would fail.
    const json items = {{{"code", "S0010"}}, {{"code", "S0020"}}, {{"code", "S0000"}}};
    ASSERT_TRUE(area.Build({{"area", "S"}, {"sheet", "Images/S/S"}, {"items", items}}).empty());
    const json sprites = area.Index("S").at("Images/S/S").at("sprites");
    ASSERT_EQ(sprites.size(), 3u);
    const std::pair<const char*, std::uint32_t> expected[] = {
        {"S0010", 0xFF0000FFu}, {"S0020", 0xFFFF0000u}, {"S0000", 0xFF00FF00u}};
    std::set<std::string> pages;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sprites[i].at("name"), expected[i].first);
        // Every picture has a page of its own, so drawing it alone decodes nothing else.
        const std::string page = sprites[i].at("texture");
        // The insert reports false for a name already in the set, which is how a page shared by
        // two sprites is caught.
        EXPECT_TRUE(pages.insert(page).second) << page;
        const std::optional<Image> x1 = ReadPng(area.Assets() / (page + ".png"));
        const std::optional<Image> x2 = ReadPng(area.Assets() / (page + "@2x.png"));
        ASSERT_TRUE(x1 && x2) << page;
        EXPECT_EQ(x2->width, x1->width * 2);
        // Each picture has its own colour, so a name paired with another picture's rect or page
        // shows up as a wrong pixel.
        EXPECT_EQ(CentrePixel(*x1, sprites[i].at("rect"), 1), expected[i].second) << expected[i].first;
        EXPECT_EQ(CentrePixel(*x2, sprites[i].at("rect"), 2), expected[i].second) << expected[i].first;
    }
}

// The limit is 200 and the padding 2. Two squares across need 2 + 90 + 2 + 90 + 2 = 186, and a
// third would need 278. Four fit on a page, so nine take three pages: 4, 4 and 1.
TEST(Sheet, PackingOverflowsOntoNewPagesWithoutOverlap) {
    const std::vector<Size> sizes(9, Size{90, 90});
    const Packing packing = Pack(sizes, 200, 2);
    ASSERT_EQ(packing.pages.size(), 3u);  // two by two on a page
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        const Placement& p = packing.placements[a];
        EXPECT_LE(p.x + 90, packing.pages[p.page].width);
        EXPECT_LE(p.y + 90, packing.pages[p.page].height);
        for (std::size_t b = a + 1; b < sizes.size(); ++b) {
            const Placement& q = packing.placements[b];
            // Two squares on the same page are apart when one ends at or before the other's start
            // on at least one axis. Starting b at a + 1 tests each pair once.
            const bool apart =
                p.page != q.page || p.x + 90 <= q.x || q.x + 90 <= p.x || p.y + 90 <= q.y || q.y + 90 <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

// The closing padding counts: rectangles that fit only without it go onto the next shelf or page.
TEST(Sheet, NoPageIsLargerThanTheLimitPaddingIncluded) {
    // Two squares and three paddings need 2 x side + 6: 198 at 96, exactly 200 at 97, 202 at 98
    // and 204 at 99. At 98 the closing padding alone makes the difference, as 2 x 98 + 4 is 200.
    // Five squares are enough to need a second page even when four fit on one.
    for (const int side : {96, 97, 98, 99}) {
        const Packing packing = Pack(std::vector<Size>(5, Size{side, side}), 200, 2);
        for (const Size& page : packing.pages) {
            EXPECT_LE(page.width, 200) << side;
            EXPECT_LE(page.height, 200) << side;
        }
    }
}

TEST(Sheet, TheBuildRefusesAPageBeyondThePhoneLimit) {
    AreaFixture area;
    area.AddRect("S0000", 0, 0, 300, 200);
    // The last argument lowers the page limit to 256. The picture alone is 300 wide, and 2 of
    // padding on each side makes the 304 x 204 named in the error. One side over the limit is
    // enough to be refused.
    const std::vector<std::string> errors =
        area.Build({{"area", "S"}, {"sheet", "Images/S/S"}, {"items", {{{"code", "S0000"}}}}}, 256);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("tex/S would be 304 x 204 at 1x, beyond the 256 x 256"), std::string::npos) << errors[0];
    // A refused area must leave neither a page nor an index behind.
    EXPECT_FALSE(std::filesystem::exists(area.Assets() / "tex/S.png"));
    EXPECT_TRUE(area.Index("S").is_null());
}

// Screens and the UI live outside the categories: their own path prefix, frames named "<name>_<n>".
TEST(Sheet, ANamedAreaWritesItsOwnPathsAndFrameAnimations) {
    AreaFixture area;
    area.AddRect("Panel", 0, 0, 40, 40);
    area.AddRect("Trash", 0, 0, 20, 20);
    area.AddRect("Trash_1", 0, 0, 20, 20);
    area.AddRect("Trash_2", 0, 0, 24, 24);
    const json items = {{{"code", "Panel"}}, {{"code", "Trash"}, {"frames", 2}, {"fps", 4}}};
    // The paths entry replaces the usual Images/<area>/ prefix, which is why the index must not
    // hold Panel under both.
    ASSERT_TRUE(area.Build({{"area", "Screens"}, {"paths", "Screens/"}, {"items", items}}).empty());
    const json index = area.Index("Screens");
    EXPECT_EQ(index.at("Screens/Panel").at("type"), "sprite");
    const json& trash = index.at("Screens/Trash");
    EXPECT_EQ(trash.at("type"), "anim");  // the animation stands for its still too
    // Frames count from 1, so the second is Trash_2, while the plain name is the still. All of it
    // sits under one path, and a reader must look at the type before using the entry.
    EXPECT_EQ(trash.at("fps"), 4);
    ASSERT_EQ(trash.at("frames").size(), 2u);
    EXPECT_EQ(trash.at("frames")[1].at("name"), "Trash_2");
    EXPECT_EQ(trash.at("still").at("name"), "Trash");
    EXPECT_FALSE(index.contains("Images/Screens/Panel"));

    // Two frames are promised and only the first is drawn. The build must name the absent file
    // instead of making a shorter animation.
    AreaFixture missing;
    missing.AddRect("Trash", 0, 0, 20, 20);
    missing.AddRect("Trash_1", 0, 0, 20, 20);
    const std::vector<std::string> errors =
        missing.Build({{"area", "UI"}, {"items", {{{"code", "Trash"}, {"frames", 2}}}}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("frame Trash_2.svg is missing"), std::string::npos);
}

TEST(ContentCheck, APathDefinedByTwoAreasIsAConflict) {
    AreaFixture first;
    first.AddRect("Q0000", 0, 0, 4, 4);
    ASSERT_TRUE(first.Build({{"area", "Q"}, {"catalogue", ""}, {"items", {{{"code", "Q0000"}}}}}).empty());
    // The copy makes a second index file that defines the same paths, as two areas claiming them
    // would. It has to exist before the reader is made.
    std::filesystem::copy_file(first.Assets() / "index" / "Q.json", first.Assets() / "index" / "Q_copy.json");
    const AssetReader reader(first.Assets());
    ASSERT_EQ(reader.Conflicts().size(), 3u);  // the picture, its colour zone and its button's icon
    // Conflicts come in path order, so Icons precedes Images and the plain picture precedes its _1
    // zone. The checks by position depend on that.
    EXPECT_NE(reader.Conflicts()[0].find("Icons/Q/Q0000"), std::string::npos);
    EXPECT_NE(reader.Conflicts()[1].find("Images/Q/Q0000"), std::string::npos);
    EXPECT_NE(reader.Conflicts()[2].find("Images/Q/Q0000_1"), std::string::npos);
}

}  // namespace
}  // namespace velnora::content::test
