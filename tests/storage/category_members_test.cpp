// The category table names what stored records hold: every category's members by its stored name,
// and the letter its stored item codes begin with.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/categories.h"
#include "codec/save_data_members.h"
#include "fixtures.h"
#include "save_data_json.h"

namespace velnora {
namespace {

// The members that belong to no one category: the background's and colours' indices, the layer
// switches and the bubbles' texts.
const std::set<std::string> kOtherMembers = {
    "iBackgroundIndex", "iColorSkinIndex", "iColorHairFrontIndex", "iColorHairBackIndex", "iColorHairAddIndex",
    "iLayerShirt",      "iLayerShoes",     "iLayerNecklace",       "sSpeechBubbleText"};

template <typename T>
void Claim(std::set<std::string>& claimed, const std::string& name) {
    EXPECT_NE(MemberNamed<T>(name), nullptr) << name << " is no stored member of its type";
    EXPECT_TRUE(claimed.insert(name).second) << name << " is claimed twice";
}

TEST(CategoryMembers, EveryStoredMemberIsACategorysOrNamedAsNoCategorys) {
    std::set<std::string> claimed = kOtherMembers;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!Category(c).storedName) continue;
        const std::string stem = Category(c).storedName;
        SCOPED_TRACE(stem);
        if (IsSticker(c)) {
            Claim<std::int32_t>(claimed, "iCount" + stem);
            Claim<StringArray>(claimed, "s" + stem);
            Claim<IntArray>(claimed, "i" + stem + "X");
            Claim<IntArray>(claimed, "i" + stem + "Y");
            Claim<BoolArray>(claimed, "bM" + stem);
        } else if (IsBesideRecord(c)) {
            // Kept beside the record under its own key: the record has no member of it.
            EXPECT_EQ(MemberNamed<NullableString>("s" + stem), nullptr);
        } else {
            ASSERT_TRUE(IsGarment(c)) << "only garments, sticker kinds and what is kept beside the record have stored names";
            Claim<NullableString>(claimed, "s" + stem);
            Claim<std::int32_t>(claimed, "i" + stem + "X");
            Claim<std::int32_t>(claimed, "i" + stem + "Y");
            Claim<bool>(claimed, "bM" + stem);
        }
    }
    std::set<std::string> stored;
    for (const MemberInfo& m : SaveDataMembers()) stored.insert(std::string(m.name));
    EXPECT_EQ(claimed, stored);
}

// A record the reference serialiser wrote: each garment's code begins with its category's letter (the
// bottoms' with their second list's when it is from that list).
TEST(CategoryMembers, StoredCodesBeginWithTheirCategorysLetter) {
    const Result<SaveData> record = SaveDataFromJson(test::ReadFixture("full_outfit.json"));
    ASSERT_TRUE(record.Ok()) << record.error;
    std::set<char> letters;
    for (int c : kGarments) {
        const CategoryInfo& row = Category(c);
        const NullableString& code = (*record.value).*MemberNamed<NullableString>("s" + std::string(row.storedName));
        ASSERT_TRUE(code && !code->empty()) << row.label;
        const bool second = row.secondList >= 0 && (*code)[0] == Category(row.secondList).letter;
        EXPECT_TRUE((*code)[0] == row.letter || second) << row.label << " stored as " << *code;
        letters.insert((*code)[0]);
    }
    EXPECT_EQ(letters.size(), static_cast<std::size_t>(kGarmentCount)) << "the fixture wears every garment";
}

}  // namespace
}  // namespace velnora
