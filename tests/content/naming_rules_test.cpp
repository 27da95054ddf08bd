// The content check refuses pictures and codes that break the naming rules the editor relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "area_fixture.h"
#include "area_plan.h"

namespace velnora::content::test {
namespace {

// One row of the table: the area letter and items make up a manifest, and pictures stands in for
// the folder of SVG files, holding names without their extension. The text in what also becomes
// the test's name, so it has to stay unique.
struct Case {
    const char* what;
    std::string area;
    std::vector<ManifestItem> items;
    std::set<std::string> pictures;  // SVG sources present
    std::string error;               // expected in one message; empty: the area is sound
};

// Frames left at 0 mean a still item. The rows set fields through these helpers, so whatever a row
// doesn't name keeps its ManifestItem default.
ManifestItem Item(std::string code, int frames = 0) {
    ManifestItem item;
    item.code = std::move(code);
    item.frames = frames;
    return item;
}

// Takes and returns the item by value, so a call can wrap Item(...) inside a table row.
ManifestItem WithLayer(ManifestItem item, std::string layer) {
    item.layers.push_back(std::move(layer));
    return item;
}

ManifestItem Bubble(std::string code) {
    ManifestItem item = Item(std::move(code));
    item.textBox = TextBox{100, 40, 0, 0, "#000000"};
    return item;
}

// A colour entry has no code and needs no picture, which is why the colour rows have empty picture
// sets.
ManifestItem Colour(std::string colour) {
    ManifestItem item;
    item.colour = std::move(colour);
    return item;
}

// Frame pictures count on from the still's own number: C0011 with 3 frames needs C0011 as the
// still and then C0012, C0013 and C0014. The row for a missing frame stops at C0013, so C0014 is
// the name its message must give. Layered items repeat that run for each layer letter, as the
// sound F0011S row shows with S, B, L and A.
const Case kCases[] = {
    {"sound still hair", "E", {Item("E0000O")}, {"E0000O", "E0000B", "E0000L"}, ""},
    {"sound animated hair with accessory",
     "F",
     {Item("F0011S", 2)},
     {"F0011S", "F0012S", "F0013S", "F0011B", "F0012B", "F0013B", "F0011L", "F0012L", "F0013L", "F0011A",
      "F0012A", "F0013A"},
     ""},
    {"sound bubble", "V", {Bubble("V0000")}, {"V0000"}, ""},
    {"picture missing", "A", {Item("A0000")}, {}, "A0000: its picture A0000.svg is missing"},
    {"animated without still",
     "C",
     {Item("C0011", 2)},
     {"C0012", "C0013"},
     "animated item has no still picture"},
    {"animation frame missing",
     "C",
     {Item("C0011", 3)},
     {"C0011", "C0012", "C0013"},
     "frame C0014.svg is missing"},
    {"animated accessory frame missing",
     "G",
     {Item("G0011O", 2)},
     {"G0011O", "G0012O", "G0013O", "G0011B", "G0012B", "G0013B", "G0011L", "G0012L", "G0013L", "G0011A"},
     "frame G0012A.svg is missing"},
    {"hair without base", "E", {Item("E0000O")}, {"E0000O", "E0000L"}, "has no base layer E0000B.svg"},
    {"hair without line", "G", {Item("G0000S")}, {"G0000S", "G0000B"}, "has no line layer G0000L.svg"},
    {"hair code without untinted mark", "E", {Item("E0000B")}, {"E0000B", "E0000L"}, "ends in 'O' or 'S'"},
    {"coat without line layer", "K", {Item("K0000H")}, {"K0000H"}, "has no line layer K0000C.svg"},
    {"sprite of another category",
     "D",
     {WithLayer(Item("D0000D"), "X0000D")},
     {"D0000D", "X0000D"},
     "X0000D: a sprite name starts with its category letter D"},
    {"code of another category", "B", {Item("A0000")}, {"A0000"}, "a code is the letter B"},
    {"face decoration without variant", "D", {Item("D0000")}, {"D0000"}, "need a variant letter"},
    {"speech bubble without text box",
     "V",
     {Item("V0000")},
     {"V0000"},
     "speech bubble V0000 has no text box"},
    {"frames on a still item", "A", {Item("A0000", 3)}, {"A0000"}, "has frames but is not marked animated"},
    {"bad colour string", "Y", {Colour("#12345")}, {}, "is not a colour string"},
    {"odd hair colour list",
     "Z",
     {Colour("#111111"), Colour("#222222"), Colour("#333333")},
     {},
     "come in pairs"},
    {"code listed twice", "A", {Item("A0000"), Item("A0000")}, {"A0000"}, "listed twice"},
    {"layer shared by two hairs",
     "E",
     {Item("E0000O"), Item("E0000S")},
     {"E0000O", "E0000S", "E0000B", "E0000L"},
     "E0000B: drawn for both E0000O and E0000S"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class NamingRules : public testing::TestWithParam<Case> {};

TEST_P(NamingRules, ReportsTheBreak) {
    const Case& c = GetParam();
    AreaManifest area;
    area.name = c.area;
    area.items = c.items;
    // The plan learns which pictures exist only through this callback, so the rows need no files
    // on disk.
    const AreaPlan plan = PlanArea(area, [&](const std::string& name) { return c.pictures.contains(name); });
    if (c.error.empty()) {
        EXPECT_TRUE(plan.errors.empty())
            << c.what << ": " << (plan.errors.empty() ? "" : plan.errors.front());
        // A sound row must stop here, because the search below finds nothing in an empty list and
        // would fail it.
        return;
    }
    // One message containing the text is enough. Further errors from the same row are accepted, so
    // a row doesn't prove that its break is the only one reported.
    const bool found = std::any_of(plan.errors.begin(), plan.errors.end(), [&](const std::string& e) {
        return e.find(c.error) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.error << "\"";
}

// GoogleTest allows only letters, digits and underscores in these names, so a row's description
// may hold only letters, digits and spaces: "sound still hair" becomes sound_still_hair.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Content, NamingRules, testing::ValuesIn(kCases), CaseName);

TEST(NamingRulesBuild, ABrokenAreaFailsAndWritesNoIndex) {
    AreaFixture area;
    area.AddRect("E0000O", 10, 10, 10, 10);
    area.AddRect("E0000B", 10, 10, 10, 10);
    // The innermost braces are a key and its value, the next pair makes an object of them and the
    // outer pair a list, so items holds one object. E0000L is the one hair layer not added above.
    const std::vector<std::string> errors = area.Build({{"area", "E"}, {"items", {{{"code", "E0000O"}}}}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("E0000L"), std::string::npos);
    // The index must be absent even though two of the three layers were fine.
    EXPECT_FALSE(std::filesystem::exists(area.Assets() / "index" / "E.json"));
}

// The SVG is written out by hand to give it a 100 x 100 canvas, which differs from the 640 x 960
// board the manifest asks for.
TEST(NamingRulesBuild, APictureOffTheAreasBoardFails) {
    AreaFixture area;
    area.AddSvg("A0000",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                "<rect width=\"10\" height=\"10\"/></svg>");
    const std::vector<std::string> errors =
        area.Build({{"area", "A"}, {"board", {640, 960}}, {"items", {{{"code", "A0000"}}}}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not on the area's board"), std::string::npos);
}

}  // namespace
}  // namespace velnora::content::test
