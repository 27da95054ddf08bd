// The content build refuses two items of a category that look alike.
#include <gtest/gtest.h>

#include "area_fixture.h"

namespace velnora::content::test {
namespace {

bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& error : errors) {
        if (error.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(Likeness, ItemsThatLookAlikeFailTheirArea) {
    struct Case {
        const char* what;
        int x, y, width, height;
        const char* colour;
        bool refused;
    };
    // the first item is always a blue square at (300, 300), 60 across
    for (const Case& c : {Case{"the same picture", 300, 300, 60, 60, "#3366cc", true},
                          Case{"a shade lighter", 300, 300, 60, 60, "#3a6bd0", true},
                          Case{"two pixels over", 302, 300, 60, 60, "#3366cc", true},
                          Case{"another colour", 300, 300, 60, 60, "#cc3344", false},
                          Case{"another place", 300, 420, 60, 60, "#3366cc", false},
                          Case{"another shape", 300, 300, 60, 140, "#3366cc", false}}) {
        AreaFixture area;
        area.AddRect("P0000", 300, 300, 60, 60, "#3366cc");
        area.AddRect("P0010", c.x, c.y, c.width, c.height, c.colour);
        const std::vector<std::string> errors =
            area.Build({{"area", "P"}, {"items", {{{"code", "P0000"}}, {{"code", "P0010"}}}}});
        EXPECT_EQ(Mentions(errors, "P0000 and P0010 look alike"), c.refused) << c.what;
        EXPECT_EQ(errors.empty(), !c.refused) << c.what;
    }
}

// Only items of one category are compared: the same picture in an area that is no category is fine.
TEST(Likeness, AreasOutsideTheCategoriesAreNotCompared) {
    AreaFixture area;
    area.AddRect("TabA", 0, 0, 40, 40);
    area.AddRect("TabB", 0, 0, 40, 40);
    EXPECT_TRUE(area.Build({{"area", "UI"}, {"items", {{{"code", "TabA"}}, {{"code", "TabB"}}}}}).empty());
}

}  // namespace
}  // namespace velnora::content::test
