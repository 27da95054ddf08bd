// Contact sheets paint the built assets the way the game places them, and are redrawn only when needed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "area_fixture.h"
#include "asset_reader.h"
#include "contact_sheet.h"
#include "doll_painter.h"

namespace velnora::content::test {
namespace {

namespace fs = std::filesystem;

TEST(ContactSheet, ItemsLandWhereTheirCatalogueEntryPlacesThem) {
    AreaFixture area;
    area.AddRect("C0000", 300, 220, 40, 20, "#ff0000");
    area.AddRect("C0010", 100, 700, 30, 30, "#0000ff");
    // Build returns the error messages, so an empty list means success.
    ASSERT_TRUE(area.Build({{"area", "C"}, {"items", {{{"code", "C0000"}}, {{"code", "C0010"}}}}}).empty());
    AssetReader assets(area.Assets());
    DollPainter painter(assets);
    Outfit outfit;
    outfit.codes = {{'C', "C0010"}};
    const Image board = painter.Paint(outfit);
    // Pixels hold alpha in the top byte, then red, green and blue, so this is opaque blue and 0 is
    // fully transparent. The picture spans x 100 to 129, which puts 115 at its middle and 99 one
    // pixel outside.
    EXPECT_EQ(board.At(115, 715), 0xFF0000FFu);  // inside the picture, back where it was drawn
    EXPECT_EQ(board.At(99, 715), 0u);
    EXPECT_EQ(board.At(310, 230), 0u);  // the other item is not worn
}

TEST(ContactSheet, RedrawnOnlyWhenTheIndexChanges) {
    AreaFixture area;
    area.AddRect("A0000", 300, 150, 40, 10);
    ASSERT_TRUE(area.Build({{"area", "A"}, {"items", {{{"code", "A0000"}}}}}).empty());
    const fs::path out = area.Assets() / "contact";
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    const fs::path sheet = out / "A.png";
    ASSERT_TRUE(fs::exists(sheet));
    const auto past = fs::last_write_time(sheet) - std::chrono::hours(1);
    // Dating the sheet an hour back makes a redraw visible. Two runs in quick succession could
    // otherwise leave times too close to tell apart.
    fs::last_write_time(sheet, past);
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    EXPECT_EQ(fs::last_write_time(sheet), past);
    // Moves the index one second past the marker left by the last run, so it counts as changed
    // without a rebuild or a wait.
    fs::last_write_time(area.Assets() / "index" / "A.json",
                        fs::last_write_time(out / ".built") + std::chrono::seconds(1));
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    EXPECT_NE(fs::last_write_time(sheet), past);
}

}  // namespace
}  // namespace velnora::content::test
