// Item buttons draw icons made at their own size on small pages, never the large pages of worn pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "area_fixture.h"
#include "asset_reader.h"
#include "icons.h"
#include "png_io.h"

namespace velnora::content::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct IconCase {
    const char* label;
    const char* area;
    const char* code;
    int width, height;          // the picture on the board
    int iconWidth, iconHeight;  // what its button draws, in layout units
};

const IconCase kIconCases[] = {
    {"large, fitted into the button", "H", "H0000", 300, 200, 90, 60},
    {"small, kept at its own size", "H", "H0010", 40, 30, 40, 30},
    {"tall", "I", "I0000", 100, 400, 23, 90},
    {"an earring pair shows one earring", "O", "O0000", 400, 40, 44, 40},
    {"a face decoration pair shows its left half", "D", "D0000D", 300, 40, 90, 27},
    {"a sticker of a sheet", "S", "S0000", 180, 180, 90, 90},
};

class Icons : public testing::TestWithParam<IconCase> {};

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }
std::uint32_t Red(std::uint32_t pixel) { return (pixel >> 16) & 0xFF; }

TEST_P(Icons, EveryItemHasAnIconAtTheSizeItsButtonDrawsAtBothDensities) {
    const IconCase& c = GetParam();
    AreaFixture area;
    area.AddRect(c.code, 10, 10, c.width, c.height, "#ff0000");
    json manifest = {{"area", c.area}, {"items", {{{"code", c.code}}}}};
    if (std::string(c.area) == "S") manifest["sheet"] = "Images/S/S";
    ASSERT_EQ(area.Build(manifest), std::vector<std::string>{});
    const json icon = area.Index(c.area).at("Icons/" + std::string(c.area) + "/" + c.code);
    EXPECT_EQ(icon.at("type"), "sprite");
    EXPECT_EQ(icon.at("name"), c.code);
    EXPECT_EQ(icon.at("texture"), "tex/" + std::string(c.area) + "_icons");
    const auto rect = icon.at("rect").get<std::array<int, 4>>();
    EXPECT_EQ(rect[2], c.iconWidth);
    EXPECT_EQ(rect[3], c.iconHeight);
    const std::optional<Image> x1 = ReadPng(area.Assets() / ("tex/" + std::string(c.area) + "_icons.png"));
    const std::optional<Image> x2 = ReadPng(area.Assets() / ("tex/" + std::string(c.area) + "_icons@2x.png"));
    ASSERT_TRUE(x1 && x2);
    EXPECT_EQ(x2->width, 2 * x1->width);
    EXPECT_EQ(x2->height, 2 * x1->height);
    EXPECT_LE(x1->width, rect[2] + 8);  // the page holds the icon, not the picture
    for (const auto& [page, scale] : {std::pair{&*x1, 1}, std::pair{&*x2, 2}}) {
        // Solid red from corner to corner of the icon: the picture was fitted, not cut (but for pairs).
        for (const auto& [x, y] : {std::pair{rect[0], rect[1]}, std::pair{rect[0] + rect[2] - 1, rect[1] + rect[3] - 1}}) {
            const std::uint32_t pixel = page->At(x * scale, y * scale);
            EXPECT_EQ(Alpha(pixel), 255u) << c.label << " at " << scale << "x";
            EXPECT_EQ(Red(pixel), 255u) << c.label << " at " << scale << "x";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, Icons, testing::ValuesIn(kIconCases),
                         [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.area) + info.param.code; });

// A coat with a skin-coloured part draws its line layer over the base: both icons share one fit.
TEST(IconsOfLayers, ACoatsLineIconMatchesItsBase) {
    AreaFixture area;
    area.AddRect("K0000H", 100, 100, 300, 400, "#ff0000");
    area.AddRect("K0000C", 150, 150, 100, 100, "#0000ff");
    ASSERT_TRUE(area.Build({{"area", "K"}, {"items", {{{"code", "K0000H"}}}}}).empty());
    const json index = area.Index("K");
    const json base = index.at("Icons/K/K0000H").at("rect"), line = index.at("Icons/K/K0000C").at("rect");
    EXPECT_EQ(base[2], 68);
    EXPECT_EQ(base[3], 90);
    EXPECT_EQ(line[2], base[2]);
    EXPECT_EQ(line[3], base[3]);
}

TEST(IconErrors, AnItemWhoseButtonPictureIsBlankFailsTheBuild) {
    AreaFixture area;
    area.AddSvg("E0000O", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"960\"/>");
    area.AddRect("E0000B", 100, 100, 200, 200);
    area.AddRect("E0000L", 100, 100, 200, 200);
    const std::vector<std::string> errors = area.Build({{"area", "E"}, {"items", {{{"code", "E0000O"}}}}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "E: E0000O: its button picture is blank");
    EXPECT_TRUE(area.Index("E").is_null());
}

// The check across areas finds an item whose button would draw nothing: its icon is not indexed, or the
// icon's page is gone.
TEST(IconErrors, TheContentCheckFindsMissingIconsAndPages) {
    AreaFixture area;
    area.AddRect("H0000", 100, 100, 200, 200);
    area.AddRect("H0010", 100, 100, 200, 200, "#cc3344");
    ASSERT_TRUE(area.Build({{"area", "H"}, {"items", {{{"code", "H0000"}}, {{"code", "H0010"}}}}}).empty());
    EXPECT_TRUE(AssetReader(area.Assets()).MissingIcons().empty());

    json index = area.Index("H");
    index.erase("Icons/H/H0010");
    std::ofstream(area.Assets() / "index/H.json") << index.dump();
    EXPECT_EQ(AssetReader(area.Assets()).MissingIcons(),
              std::vector<std::string>{"H0010 has no button icon Icons/H/H0010"});

    fs::remove(area.Assets() / "tex/H_icons@2x.png");
    EXPECT_EQ(AssetReader(area.Assets()).MissingIcons(),
              (std::vector<std::string>{"Icons/H/H0000: its page tex/H_icons is missing",
                                        "H0010 has no button icon Icons/H/H0010"}));
}

}  // namespace
}  // namespace velnora::content::test
