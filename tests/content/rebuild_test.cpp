// A rebuild after one SVG changed renders and writes only that picture's pages, and gives what a build
// from nothing gives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "area_fixture.h"
#include "png_io.h"

namespace velnora::content::test {
namespace {

namespace fs = std::filesystem;

// Shared by every build below, so two builds can differ only in their drawings and in what earlier
// builds left behind.
const nlohmann::json kBags = {{"area", "P"}, {"items", {{{"code", "P0000"}}, {{"code", "P0010"}}}}};

// The page's name is read from the index instead of being assumed, so this works only after a
// build that succeeded.
fs::path Page(const AreaFixture& area, const std::string& sprite) {
    return area.Assets() / (area.Index("P")["Images/P/" + sprite]["texture"].get<std::string>() + "@2x.png");
}

TEST(Rebuild, OneChangedPictureIsAllThatIsWrittenAgain) {
    AreaFixture area;
    area.AddRect("P0000", 300, 300, 60, 60, "#3366cc");
    area.AddRect("P0010", 200, 500, 80, 40, "#cc3344");
    ASSERT_TRUE(area.Build(kBags).empty());
    // Dates the pages an hour back, so a page written again shows a clearly different time even
    // where file times are coarse.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* sprite : {"P0000", "P0010"}) fs::last_write_time(Page(area, sprite), past);

    // Only the colour changes. The box stays the same, so the index and the catalogue have no
    // reason to differ.
    area.AddRect("P0010", 200, 500, 80, 40, "#33aa55");
    ASSERT_TRUE(area.Build(kBags).empty());
    EXPECT_EQ(fs::last_write_time(Page(area, "P0000")), past);
    EXPECT_NE(fs::last_write_time(Page(area, "P0010")), past);

    // The reference: a separate fixture that has seen only the final drawings. Comparing with it
    // catches anything stale that the rebuild carried over.
    AreaFixture fresh;
    fresh.AddRect("P0000", 300, 300, 60, 60, "#3366cc");
    fresh.AddRect("P0010", 200, 500, 80, 40, "#33aa55");
    ASSERT_TRUE(fresh.Build(kBags).empty());
    EXPECT_EQ(area.Index("P"), fresh.Index("P"));
    EXPECT_EQ(area.Catalogue("P"), fresh.Catalogue("P"));
    for (const char* sprite : {"P0000", "P0010"}) {
        // P0000 compares a page left alone with a new one, and P0010 a page written again with a
        // new one. Decoded pixels are compared, not file bytes.
        const std::optional<Image> kept = ReadPng(Page(area, sprite)), made = ReadPng(Page(fresh, sprite));
        ASSERT_TRUE(kept && made) << sprite;
        EXPECT_EQ(kept->pixels, made->pixels) << sprite;
    }
}

// A picture given back by the cache is the picture rendered: semi-transparent edges come back exact.
TEST(Rebuild, KeptPicturesComeBackExactly) {
    AreaFixture area;
    // The fractional centre and radius leave partly covered pixels on the edge, and the opacity
    // makes even the inside translucent. Such pixels would show any rounding in how a picture is
    // stored and read back.
    area.AddSvg("P0000",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"960\" viewBox=\"0 0 640 960\">"
                "<circle cx=\"320.3\" cy=\"400.7\" r=\"37.4\" fill=\"#c86\" opacity=\"0.37\"/></svg>");
    area.AddRect("P0010", 200, 500, 80, 40);
    ASSERT_TRUE(area.Build(kBags).empty());
    const std::optional<Image> first = ReadPng(Page(area, "P0000"));
    // The first page is already in memory. Removing the assets forces the second build to write
    // the page again, so the comparison cannot pass on a file that was merely left in place.
    fs::remove_all(area.Assets());
    ASSERT_TRUE(area.Build(kBags).empty());
    const std::optional<Image> again = ReadPng(Page(area, "P0000"));
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->pixels, again->pixels);
}

}  // namespace
}  // namespace velnora::content::test
