// The content build makes one area for each row of the category table, named by its letter, and takes
// no other area for a category: the content and the table cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "catalogue/categories.h"
#include "manifest.h"

namespace velnora::content::test {
namespace {

TEST(CategoryAreas, TheContentHasOneAreaForEachCategoryOfTheTable) {
    std::map<char, AreaManifest> categories;
    for (const auto& folder : std::filesystem::directory_iterator(VELNORA_CONTENT_DIR)) {
        const std::filesystem::path path = folder.path() / "manifest.json";
        if (!std::filesystem::exists(path)) continue;
        Result<AreaManifest> area = ReadManifest(path);
        ASSERT_TRUE(area.Ok()) << area.error;
        const std::optional<char> letter = CategoryLetter(*area.value);
        EXPECT_EQ(letter.has_value(), area.value->name.size() == 1) << area.value->name << ": a one-letter area is a category";
        if (letter) {
            EXPECT_TRUE(categories.emplace(*letter, *area.value).second) << *letter << " has two areas";
        }
    }
    EXPECT_EQ(categories.size(), static_cast<std::size_t>(kCategoryCount));
    for (int c = 0; c < kCategoryCount; ++c) {
        const CategoryInfo& row = Category(c);
        const auto found = categories.find(row.letter);
        ASSERT_NE(found, categories.end()) << row.label << " (" << row.letter << ") has no content area";
        const AreaManifest& area = found->second;
        EXPECT_EQ(area.catalogue, std::string("Data/Data") + row.letter) << row.label;
        EXPECT_EQ(area.sheet, row.stickerSheet ? row.stickerSheet : "") << row.label;
    }
}

}  // namespace
}  // namespace velnora::content::test
