// A garment's colour zones: found on its drawing, written as grey shading layers beside its picture.
#include <gtest/gtest.h>

#include <string>

#include "area_fixture.h"
#include "colour_zones.h"
#include "png_io.h"

namespace velnora::content::test {
namespace {

constexpr const char* kPink = "#f7b6c8";  // shadow #cb889a, line #6a4556, shine #fbdee6
constexpr const char* kNavy = "#34427e";

std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"960\" viewBox=\"0 0 640 960\">" +
           body + "</svg>";
}

std::string Rect(int x, int y, int w, int h, const std::string& fill, const std::string& extra = "") {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

// A top: pink cloth 100 x 100 at (200, 300) with a cel shadow on its right quarter, a shine stripe, a
// navy pocket, and a line across it; the whole outlined.
std::string Top() {
    return Svg(Rect(200, 300, 100, 100, kPink, " stroke=\"#6a4556\" stroke-width=\"6\"") +
               Rect(275, 300, 25, 100, "#cb889a", " opacity=\"0.75\"") + Rect(210, 310, 10, 30, "#fbdee6") +
               Rect(230, 360, 30, 30, kNavy) + Rect(200, 345, 100, 6, "#6a4556"));
}

struct Layers {
    Image page;
    std::array<int, 2> origin{};  // the box's top-left corner on the board
    std::uint32_t At(int boardX, int boardY) const { return page.At(boardX - origin[0], boardY - origin[1]); }
};

Layers Picture(const AreaFixture& area, const std::string& area_name, const std::string& path) {
    const nlohmann::json entry = area.Index(area_name)[path];
    Layers out;
    if (entry.is_null()) return out;
    const std::optional<Image> page = ReadPng(area.Assets() / (entry["texture"].get<std::string>() + ".png"));
    if (!page) return out;
    const auto& r = entry["rect"];
    out.page = Crop(*page, {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
    return out;
}

int Alpha(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}
int Grey(std::uint32_t p) {
    return Alpha(p) ? static_cast<int>((p & 0xFF) * 255 / Alpha(p)) : 0;
}

TEST(ColourZones, TonesAreTheDrawingsOwn) {
    struct Case {
        const char *fill, *shade, *line, *light;
    };
    for (const Case& c :
         {Case{kPink, "#cb889a", "#6a4556", "#fbdee6"}, Case{kNavy, "#1c2a67", "#1b1b3f", "#a4aac5"},
          Case{"#fbfaf8", "#cecdcb", "#6b646c", "#fdfdfc"}}) {
        EXPECT_EQ(ShadeOf(c.fill), c.shade) << c.fill;
        EXPECT_EQ(LineOf(c.fill), c.line) << c.fill;
        EXPECT_EQ(LightOf(c.fill), c.light) << c.fill;
    }
}

TEST(ColourZones, AGarmentGetsAGreyLayerForEachClothWithTheLineLeftOut) {
    AreaFixture area;
    area.AddSvg("H0000", Top());
    ASSERT_TRUE(area.Build({{"area", "H"}, {"items", {{{"code", "H0000"}}}}}).empty());
    const nlohmann::json entry = area.Catalogue("H")["Llist"][0];
    EXPECT_EQ(entry["sZones"], nlohmann::json({kPink, kNavy}));

    const nlohmann::json index = area.Index("H");
    ASSERT_TRUE(index.contains("Images/H/H0000_1"));
    ASSERT_TRUE(index.contains("Images/H/H0000_2"));
    EXPECT_FALSE(index.contains("Icons/H/H0000_1"));  // the button shows the drawn picture only
    // Every layer shares the item's box: the outline reaches 3 units out.
    Layers drawn = Picture(area, "H", "Images/H/H0000"), main = Picture(area, "H", "Images/H/H0000_1"),
           second = Picture(area, "H", "Images/H/H0000_2");
    ASSERT_EQ(main.page.width, drawn.page.width);
    ASSERT_EQ(second.page.height, drawn.page.height);
    drawn.origin = main.origin = second.origin = {197, 297};

    EXPECT_EQ(drawn.At(240, 320), 0xFFF7B6C8u);  // the drawn colours stay the picture's own
    // The cloth is white under a colour; its shadow darker; the shine as light as the cloth.
    EXPECT_EQ(Alpha(main.At(240, 320)), 255);
    EXPECT_EQ(Grey(main.At(240, 320)), 255);
    EXPECT_EQ(Alpha(main.At(290, 320)), 255);
    EXPECT_LT(Grey(main.At(290, 320)), 230);
    EXPECT_GT(Grey(main.At(290, 320)), 150);
    EXPECT_GT(Grey(main.At(215, 320)), 250);
    // The shine keeps part of its white over any colour.
    EXPECT_LT(Alpha(main.At(215, 320)), 200);
    // The line and the outline stay out of both zones; the pocket is the second zone only.
    for (const auto& [x, y] : {std::pair{240, 348}, std::pair{198, 350}}) {
        EXPECT_EQ(Alpha(main.At(x, y)), 0) << x << "," << y;
        EXPECT_EQ(Alpha(second.At(x, y)), 0) << x << "," << y;
    }
    EXPECT_EQ(Alpha(main.At(245, 375)), 0);
    EXPECT_EQ(Alpha(second.At(245, 375)), 255);
    EXPECT_EQ(Grey(second.At(245, 375)), 255);
    EXPECT_EQ(Alpha(second.At(240, 320)), 0);
}

TEST(ColourZones, ASmallTrimOrAnAreaWithoutZonesMakesNoSecondZone) {
    AreaFixture area;
    // A button of 5 x 5 on the cloth is too small to be a cloth of its own.
    area.AddSvg("H0000", Svg(Rect(200, 300, 100, 100, kPink) + Rect(230, 330, 5, 5, kNavy)));
    area.AddSvg("S0000", Svg(Rect(200, 300, 100, 100, kPink)));
    ASSERT_TRUE(area.Build({{"area", "H"}, {"items", {{{"code", "H0000"}}}}}).empty());
    EXPECT_EQ(area.Catalogue("H")["Llist"][0]["sZones"], nlohmann::json({kPink}));
    EXPECT_TRUE(area.Index("H").contains("Images/H/H0000_1"));
    EXPECT_FALSE(area.Index("H").contains("Images/H/H0000_2"));

    ASSERT_TRUE(area.Build({{"area", "S"}, {"items", {{{"code", "S0000"}}}}}).empty());
    EXPECT_FALSE(area.Catalogue("S")["Llist"][0].contains("sZones"));
    EXPECT_FALSE(area.Index("S").contains("Images/S/S0000_1"));
}

TEST(ColourZones, AnAnimatedGarmentsZonesAnimateAndACapesAreOnItsLineLayer) {
    AreaFixture area;
    area.AddSvg("M0011", Svg(Rect(200, 800, 60, 40, kPink)));
    area.AddSvg("M0012", Svg(Rect(200, 800, 60, 40, kPink)));
    area.AddSvg("M0013", Svg(Rect(200, 800, 60, 20, kPink)));
    ASSERT_TRUE(area.Build({{"area", "M"}, {"items", {{{"code", "M0011"}, {"frames", 2}}}}}).empty());
    const nlohmann::json anim = area.Index("M")["ImagesAni/M/M0011_1"];
    ASSERT_TRUE(anim.is_object());
    EXPECT_EQ(anim["frames"][0]["name"], "M0012_1");
    EXPECT_EQ(anim["frames"][1]["name"], "M0013_1");
    EXPECT_EQ(anim["frames"][1]["rect"][3], 40);  // in the item's box, though the frame's cloth is smaller

    // The hands are skin greys on the coat's own picture; the cloth is its line layer's.
    area.AddSvg("K0000H", Svg(Rect(250, 400, 20, 20, "#f0f0f0")));
    area.AddSvg("K0000C", Svg(Rect(200, 300, 100, 200, kNavy)));
    ASSERT_TRUE(area.Build({{"area", "K"}, {"items", {{{"code", "K0000H"}}}}}).empty());
    EXPECT_EQ(area.Catalogue("K")["Llist"][0]["sZones"], nlohmann::json({kNavy}));
    EXPECT_TRUE(area.Index("K").contains("Images/K/K0000C_1"));
    EXPECT_FALSE(area.Index("K").contains("Images/K/K0000H_1"));
}

}  // namespace
}  // namespace velnora::content::test
