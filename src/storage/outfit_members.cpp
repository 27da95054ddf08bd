/*
 * Ties catalogue categories to the fields of a save record through pointers to members, so that
 * code can loop over garments and sticker kinds instead of naming each field. The two tables are
 * built on first use from the categories' stored names. The other functions read records with
 * care: they bound sticker counts, decide which list a code is of, and turn codes into catalogue
 * positions.
 */
#include "storage/outfit_members.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>

#include "codec/save_data_members.h"
#include "engine/resources.h"
#include "storage/outfit_editor.h"

namespace velnora {

namespace {

// The record's member "<prefix><category's stored name><suffix>".
template <typename T>
T SaveData::*Member(const char* prefix, int c, const char* suffix = "") {
    return MemberNamed<T>(prefix + std::string(Category(c).storedName) + suffix);
}

}  // namespace

const std::array<GarmentMember, kGarmentCount>& GarmentMembers() {
    // A local static is built once, on the first call, and lives until the program ends, so
    // callers may keep the reference.
    static const std::array<GarmentMember, kGarmentCount> kMembers = [] {
        std::array<GarmentMember, kGarmentCount> members{};
        for (std::size_t i = 0; i < kGarments.size(); ++i) {
            const int c = kGarments[i];
            // The values follow the field order of GarmentMember. X and Y have the same type, so
            // swapping them would still compile and exchange the coordinates.
            members[i] = {Member<NullableString>("s", c), Member<std::int32_t>("i", c, "X"),
                          Member<std::int32_t>("i", c, "Y"), Member<bool>("bM", c), c};
        }
        return members;
    }();
    return kMembers;
}

int GarmentCategory(const GarmentMember& member, const std::string& sCode) {
    const CategoryInfo& row = Category(member.category);
    if (row.secondList < 0) return member.category;
    // Empty text is tested first because it has no first letter; it falls to the second list.
    return !sCode.empty() && sCode[0] == row.letter ? member.category : row.secondList;
}

const std::array<StickerMember, kStickerKindCount>& StickerMembers() {
    static const std::array<StickerMember, kStickerKindCount> kMembers = [] {
        std::array<StickerMember, kStickerKindCount> members{};
        for (std::size_t i = 0; i < kStickers.size(); ++i) {
            const int c = kStickers[i];
            members[i] = {Member<std::int32_t>("iCount", c), Member<StringArray>("s", c),
                          Member<IntArray>("i", c, "X"),      Member<IntArray>("i", c, "Y"),
                          Member<BoolArray>("bM", c),         c};
        }
        return members;
    }();
    return kMembers;
}

int UsableStickerCount(const SaveData& data, const StickerMember& kind) {
    // A negative count becomes 0, then each array can only lower the result: a count of 5 with
    // five codes, x values and flags but three y values gives 3.
    int n = std::max(0, data.*kind.count);
    auto bound = [&n](const auto& array) {
        n = std::min(n, array ? static_cast<int>(array->size()) : 0);
    };
    bound(data.*kind.code);
    bound(data.*kind.x);
    bound(data.*kind.y);
    bound(data.*kind.mirror);
    return n;
}

const Contents& Entry(const OutfitEditor& editor, int c, int i) {
    // Static, so the reference returned for a position outside the list stays valid after the
    // call.
    static const Contents kNone;
    const std::span<const Contents> list = editor.Entries(c);
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

int CatalogueIndex(const OutfitEditor& editor, int c, const std::string& sCode) {
    const std::span<const Contents> list = editor.Entries(c);
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].sCode == sCode) return i;
    // An unknown code gives the same answer as the first entry's code, so callers cannot tell the
    // two apart.
    return 0;
}

std::string PlainHairCode(Resources& resources, int c, const std::string& sCode) {
    // Shorter texts such as "none" have no fifth character to read and come back unchanged.
    if (sCode.size() < 5) return sCode;
    const std::string folder = sCode[4] != '0' ? "ImagesAni/" : "Images/";
    // A code "abc12xy" keeps the stem "abc12"; its fifth character is not '0', so the picture is
    // sought under ImagesAni/. If the "O" picture loads the result is "abc12O", otherwise
    // "abc12S", without checking that an "S" picture exists.
    const std::string stem = sCode.substr(0, 5);
    const std::string path = folder + std::string(1, CategoryLetter(c)) + "/" + stem + "O";
    return stem + (resources.LoadSprite(path) ? "O" : "S");
}

// Arrays are picked by type, not by name, so each listed member of these three types gets the same
// length. The length must not be negative, since resize takes an unsigned size.
void ResizeStickerArrays(SaveData& data, int length) {
    for (const MemberInfo& member : SaveDataMembers()) {
        std::visit(
            [&](auto pointer) {
                using Member = std::remove_reference_t<decltype(data.*pointer)>;
                // Has to be decided at compile time: the visitor is also instantiated for plain
                // numbers and flags, which have no resize.
                if constexpr (std::is_same_v<Member, StringArray> || std::is_same_v<Member, IntArray> ||
                              std::is_same_v<Member, BoolArray>) {
                    auto& array = data.*pointer;
                    if (!array) array.emplace();
                    array->resize(length);
                }
            },
            member.pointer);
    }
}

}  // namespace velnora
