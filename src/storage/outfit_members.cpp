#include "storage/outfit_members.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "codec/save_data_members.h"
#include "engine/resources.h"
#include "storage/outfit_editor.h"

namespace velnora {

const std::array<GarmentMember, 17>& GarmentMembers() {
    using S = SaveData;
    static const std::array<GarmentMember, 17> kMembers{{
        {&S::sEyebrow, &S::iEyebrowX, &S::iEyebrowY, &S::bMEyebrow, kEyebrows},
        {&S::sEye, &S::iEyeX, &S::iEyeY, &S::bMEye, kEyes},
        {&S::sMouth, &S::iMouthX, &S::iMouthY, &S::bMMouth, kMouth},
        {&S::sFaceAdorment, &S::iFaceAdormentX, &S::iFaceAdormentY, &S::bMFaceAdorment, kFaceDecoration},
        {&S::sHairFront, &S::iHairFrontX, &S::iHairFrontY, &S::bMHairFront, kFrontHair},
        {&S::sHairBack, &S::iHairBackX, &S::iHairBackY, &S::bMHairBack, kBackHair},
        {&S::sHairAdd, &S::iHairAddX, &S::iHairAddY, &S::bMHairAdd, kHairExtension},
        {&S::sShirt, &S::iShirtX, &S::iShirtY, &S::bMShirt, kTops},
        {&S::sPants, &S::iPantsX, &S::iPantsY, &S::bMPants, kBottoms},
        {&S::sPose, &S::iPoseX, &S::iPoseY, &S::bMPose, kCoats},
        {&S::sSocks, &S::iSocksX, &S::iSocksY, &S::bMSocks, kSocks},
        {&S::sShoes, &S::iShoesX, &S::iShoesY, &S::bMShoes, kShoes},
        {&S::sAccNecklace, &S::iAccNecklaceX, &S::iAccNecklaceY, &S::bMAccNecklace, kNecklaces},
        {&S::sAccEarring, &S::iAccEarringX, &S::iAccEarringY, &S::bMAccEarring, kEarrings},
        {&S::sAccBag, &S::iAccBagX, &S::iAccBagY, &S::bMAccBag, kBags},
        {&S::sAccHairband, &S::iAccHairbandX, &S::iAccHairbandY, &S::bMAccHairband, kHairbands},
        {&S::sAccGlass, &S::iAccGlassX, &S::iAccGlassY, &S::bMAccGlass, kGlasses},
    }};
    return kMembers;
}

int GarmentCategory(const GarmentMember& member, const std::string& sCode) {
    if (member.category != kBottoms) return member.category;
    return !sCode.empty() && sCode[0] == CategoryLetter(kBottoms) ? kBottoms : kTrousers;
}

const std::array<StickerMember, 5>& StickerMembers() {
    using S = SaveData;
    static const std::array<StickerMember, 5> kMembers{{
        {&S::iCountEtcFront, &S::sEtcFront, &S::iEtcFrontX, &S::iEtcFrontY, &S::bMEtcFront, kFrontDecorations},
        {&S::iCountEtcBack, &S::sEtcBack, &S::iEtcBackX, &S::iEtcBackY, &S::bMEtcBack, kWings},
        {&S::iCountPet, &S::sPet, &S::iPetX, &S::iPetY, &S::bMPet, kPets},
        {&S::iCountSpeechBubble, &S::sSpeechBubble, &S::iSpeechBubbleX, &S::iSpeechBubbleY, &S::bMSpeechBubble,
         kSpeechBubbles},
        {&S::iCountFont, &S::sFont, &S::iFontX, &S::iFontY, &S::bMFont, kTextLabels},
    }};
    return kMembers;
}

int UsableStickerCount(const SaveData& data, const StickerMember& kind) {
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
    static const Contents kNone;
    const std::span<const Contents> list = editor.Entries(c);
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

int CatalogueIndex(const OutfitEditor& editor, int c, const std::string& sCode) {
    const std::span<const Contents> list = editor.Entries(c);
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].sCode == sCode) return i;
    return 0;
}

std::string PlainHairCode(Resources& resources, int c, const std::string& sCode) {
    if (sCode.size() < 5) return sCode;
    const std::string folder = sCode[4] != '0' ? "ImagesAni/" : "Images/";
    const std::string stem = sCode.substr(0, 5);
    const std::string path = folder + std::string(1, CategoryLetter(c)) + "/" + stem + "O";
    return stem + (resources.LoadSprite(path) ? "O" : "S");
}

void ResizeStickerArrays(SaveData& data, int length) {
    for (const MemberInfo& member : SaveDataMembers()) {
        std::visit(
            [&](auto pointer) {
                using Member = std::remove_reference_t<decltype(data.*pointer)>;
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
