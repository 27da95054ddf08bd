// The doll painter stacks the top, bottoms and shoes by the layer switch, as the game orders them.
#include <gtest/gtest.h>

#include "area_fixture.h"
#include "asset_reader.h"
#include "doll_painter.h"

namespace velnora::content::test {
namespace {

constexpr std::uint32_t kTop = 0xFFFF0000u;
constexpr std::uint32_t kBottoms = 0xFF00FF00u;
constexpr std::uint32_t kShoes = 0xFF0000FFu;

// A top overlapping the bottoms at the waist, shoes overlapping the bottoms at the ankle.
class LayeredDoll : public ::testing::Test {
  protected:
    void SetUp() override {
        area_.AddRect("H0000", 280, 300, 80, 220, "#ff0000");
        area_.AddRect("I0000", 280, 460, 80, 440, "#00ff00");
        area_.AddRect("M0000", 290, 860, 60, 80, "#0000ff");
        for (const char* code : {"H0000", "I0000", "M0000"}) {
            const std::string letter(1, code[0]);
            ASSERT_TRUE(area_.Build({{"area", letter}, {"board", {640, 960}}, {"items", {{{"code", code}}}}})
                            .empty());
        }
    }

    Image Paint(int shirtLayer, int shoesLayer) {
        AssetReader assets(area_.Assets());
        DollPainter painter(assets);
        Outfit outfit;
        outfit.codes = {{'H', "H0000"}, {'I', "I0000"}, {'M', "M0000"}};
        outfit.shirtLayer = shirtLayer;
        outfit.shoesLayer = shoesLayer;
        return painter.Paint(outfit);
    }

    AreaFixture area_;
};

TEST_F(LayeredDoll, EachLayerValueChoosesWhatShowsWhereGarmentsOverlap) {
    struct Case {
        int shirt, shoes;
        std::uint32_t waist, ankle;
    };
    const Case cases[] = {
        {1, 0, kTop, kBottoms},      // the defaults: top over the bottoms, shoes under them
        {0, 0, kBottoms, kBottoms},  // top tucked in
        {0, 1, kBottoms, kShoes},
        {1, 1, kTop, kShoes},
    };
    for (const Case& c : cases) {
        const Image doll = Paint(c.shirt, c.shoes);
        EXPECT_EQ(doll.At(320, 490), c.waist) << "top layer " << c.shirt << ", shoes layer " << c.shoes;
        EXPECT_EQ(doll.At(320, 880), c.ankle) << "top layer " << c.shirt << ", shoes layer " << c.shoes;
    }
}

}  // namespace
}  // namespace velnora::content::test
