// Contact sheets paint the built assets the way the game places them, and are redrawn only when needed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "area_fixture.h"
#include "asset_reader.h"
#include "contact_sheet.h"
#include "doll_painter.h"
#include "png_io.h"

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

// A sticker sheet cell shows the sticker at its catalogue spot on the doll: wings behind her, the rest in
// front.
TEST(ContactSheet, StickersSitAtTheirSpotWingsBehindTheDoll) {
    struct Case {
        const char* letter;
        std::uint32_t atBody;
    };
    for (const Case& c : {Case{"T", 0xFF0000FFu}, Case{"S", 0xFFFF0000u}}) {
        AreaFixture area;
        area.AddRect("Body_Skin", 280, 400, 80, 80, "#0000ff");
        ASSERT_TRUE(
            area.Build({{"area", "Body"}, {"catalogue", "Data/Body"}, {"items", {{{"code", "Body_Skin"}}}}})
                .empty());
        const std::string code = std::string(c.letter) + "0000";
        area.AddRect(code, 200, 360, 240, 160, "#ff0000");
        ASSERT_TRUE(area.Build({{"area", c.letter},
                                {"sheet", std::string("Images/") + c.letter + "/" + c.letter},
                                {"items", {{{"code", code}}}}})
                        .empty());
        ASSERT_TRUE(WriteContactSheets(area.Assets(), area.Assets() / "contact").empty());
        const std::optional<Image> sheet =
            ReadPng(area.Assets() / "contact" / (std::string(c.letter) + ".png"));
        ASSERT_TRUE(sheet);
        auto at = [&](int x, int y) {
            return sheet->At(8 + x * 3 / 8, 8 + y * 3 / 8);
        };  // the first cell, at 0.375
        EXPECT_EQ(at(320, 440), c.atBody) << c.letter;
        EXPECT_EQ(at(220, 380), 0xFFFF0000u) << c.letter;  // the sticker where it was drawn
    }
}

// Sheets outside the categories (the UI sheet) get a sheet of their own.
TEST(ContactSheet, ASheetOutsideTheCategoriesIsDrawnToo) {
    AreaFixture area;
    area.AddRect("TabA", 0, 0, 40, 40);
    ASSERT_TRUE(area.Build({{"area", "UI"}, {"sheet", "UI/UI"}, {"items", {{{"code", "TabA"}}}}}).empty());
    ASSERT_TRUE(WriteContactSheets(area.Assets(), area.Assets() / "contact").empty());
    EXPECT_TRUE(fs::exists(area.Assets() / "contact" / "UI_UI.png"));
}

// After one area changed, only the sheets drawn from it are drawn again.
TEST(ContactSheet, RedrawnOnlyWhereAnIndexChanged) {
    AreaFixture area;
    for (const char* letter : {"N", "P"}) {
        const std::string code = std::string(letter) + "0000";
        area.AddRect(code, 300, 300, 40, 40);
        ASSERT_TRUE(area.Build({{"area", letter}, {"items", {{{"code", code}}}}}).empty());
    }
    const fs::path out = area.Assets() / "contact";
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : fs::recursive_directory_iterator(area.Assets())) {
        if (file.is_regular_file()) fs::last_write_time(file.path(), past - std::chrono::hours(1));
    }
    for (const char* sheet : {"N.png", "P.png"}) fs::last_write_time(out / sheet, past);
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    EXPECT_EQ(fs::last_write_time(out / "N.png"), past);
    EXPECT_EQ(fs::last_write_time(out / "P.png"), past);
    fs::last_write_time(area.Assets() / "index" / "N.json", past + std::chrono::seconds(1));
    ASSERT_TRUE(UpdateContactSheets(area.Assets(), out).empty());
    EXPECT_NE(fs::last_write_time(out / "N.png"), past);
    EXPECT_EQ(fs::last_write_time(out / "P.png"), past);
}

}  // namespace
}  // namespace velnora::content::test
