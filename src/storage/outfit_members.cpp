#include "storage/outfit_members.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "editor/game_controller.h"
#include "engine/resources.h"
#include "codec/save_data_members.h"

namespace velnora {

const std::array<GarmentMember, 17>& GarmentMembers() {
    using S = SaveData;
    using G = GameController;
    static const std::array<GarmentMember, 17> kMembers{{
        {&S::sEyebrow, &S::iEyebrowX, &S::iEyebrowY, &S::bMEyebrow, &G::GO_Eyebrow, kEyebrows},
        {&S::sEye, &S::iEyeX, &S::iEyeY, &S::bMEye, &G::GO_Eye, kEyes},
        {&S::sMouth, &S::iMouthX, &S::iMouthY, &S::bMMouth, &G::GO_Mouth, kMouth},
        {&S::sFaceAdorment, &S::iFaceAdormentX, &S::iFaceAdormentY, &S::bMFaceAdorment, &G::GO_FaceAdorment, kFaceDecoration},
        {&S::sHairFront, &S::iHairFrontX, &S::iHairFrontY, &S::bMHairFront, &G::GO_HairFrontBase, kFrontHair},
        {&S::sHairBack, &S::iHairBackX, &S::iHairBackY, &S::bMHairBack, &G::GO_HairBackBase, kBackHair},
        {&S::sHairAdd, &S::iHairAddX, &S::iHairAddY, &S::bMHairAdd, &G::GO_HairAddBase, kHairExtension},
        {&S::sShirt, &S::iShirtX, &S::iShirtY, &S::bMShirt, &G::GO_Shirt, kTops},
        {&S::sPants, &S::iPantsX, &S::iPantsY, &S::bMPants, &G::GO_Pants, kBottoms},
        {&S::sPose, &S::iPoseX, &S::iPoseY, &S::bMPose, &G::GO_PoseBase, kCoats},
        {&S::sSocks, &S::iSocksX, &S::iSocksY, &S::bMSocks, &G::GO_Socks, kSocks},
        {&S::sShoes, &S::iShoesX, &S::iShoesY, &S::bMShoes, &G::GO_Shoes, kShoes},
        {&S::sAccNecklace, &S::iAccNecklaceX, &S::iAccNecklaceY, &S::bMAccNecklace, &G::GO_AccNecklace, kNecklaces},
        {&S::sAccEarring, &S::iAccEarringX, &S::iAccEarringY, &S::bMAccEarring, &G::GO_AccEarring, kEarrings},
        {&S::sAccBag, &S::iAccBagX, &S::iAccBagY, &S::bMAccBag, &G::GO_AccBag, kBags},
        {&S::sAccHairband, &S::iAccHairbandX, &S::iAccHairbandY, &S::bMAccHairband, &G::GO_AccHairband, kHairbands},
        {&S::sAccGlass, &S::iAccGlassX, &S::iAccGlassY, &S::bMAccGlass, &G::GO_AccGlass, kGlasses},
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

int CatalogueIndex(const GameController& gc, int c, const std::string& sCode) {
    if (c < 0 || c >= static_cast<int>(gc.PD_Data.size())) return 0;
    const auto& list = gc.PD_Data[c].Llist;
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
