/*
 * Recolours the doll's skin, hair and pose pictures when a palette item is picked. A click stores
 * the picked index, and the apply methods read it back, so it has to be stored before they run.
 * Palette codes become tints on Image components, while picture names are built from a category
 * letter, the start of an item code and a layer suffix. For hair, index 0 stands for the untinted
 * original and higher indices for a pair of palette entries.
 */
#include <limits>

#include "shell/sounds_controller.h"
#include "editor/game_controller.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora {

namespace {

// The fallback seeds the result, so it is what the caller gets when ParseHtmlColor writes nothing.
Color ParseOr(const std::string& code, Color fallback) {
    Color c = fallback;
    ui::ParseHtmlColor(code, &c);
    return c;
}

void ClearAnimation(GameObject* o) {
    if (auto* a = o ? o->GetComponent<Animator>() : nullptr) a->SetAnimation(nullptr);
}

void SetSprite(GameObject* o, const Sprite* sprite) {
    if (auto* image = o ? o->GetComponent<Image>() : nullptr) image->sprite = sprite;
}

void SetAnimation(GameObject* o, const Animation* animation) {
    if (auto* a = o ? o->GetComponent<Animator>() : nullptr) a->SetAnimation(animation);
}

void Tint(GameObject* o, Color c) {
    if (auto* image = o ? o->GetComponent<Image>() : nullptr) image->color = c;
}
}  // namespace

std::string GameController::GetColorSkinCode(int i) const { return Entry(kSkinColours, i).sCode; }
std::string GameController::GetColorHairCode(int i) const { return Entry(kHairColours, i).sCode; }

// A hair colour takes two neighbouring palette entries, part 0 for the base and part 1 for the
// line. Colours count from 1: colour 1 gives entries 0 and 1, and colour 3 with part 1 gives 6 - 2
// + 1 = 5. Colour 0 falls below zero and comes back as -1. The sum is done in long long so that a
// huge index meets the range check instead of overflowing int.
int GameController::HairPaletteEntry(int iColor, int iPart) {
    const long long entry = 2LL * iColor - 2 + iPart;
    return entry >= 0 && entry <= std::numeric_limits<int>::max() ? static_cast<int>(entry) : -1;
}

// Hair parts are numbered from 0 elsewhere, so callers pass the part plus 1. The bare part 0 would
// land in the default case and change the skin colour. GetColorIndex uses the same numbering.
void GameController::SetColorCode(int iFlag, int iColorIndex) {
    switch (iFlag) {
        case 1: iColorHairFrontIndex = iColorIndex; break;
        case 2: iColorHairBackIndex = iColorIndex; break;
        case 3: iColorHairAddIndex = iColorIndex; break;
        default: iColorSkinIndex = iColorIndex; break;
    }
}

int GameController::GetColorIndex(int iParam) const {
    switch (iParam) {
        case 1: return iColorHairFrontIndex;
        case 2: return iColorHairBackIndex;
        case 3: return iColorHairAddIndex;
        default: return iColorSkinIndex;
    }
}

void GameController::OnClickColor() {
    if (SC_Sounds) SC_Sounds->PlayClick();
    bColorToggle = !bColorToggle;
    if (GO_WindowColor) GO_WindowColor->SetActive(bColorToggle);
}

void GameController::OnClickColorItem() {
    const int a = SelectedButtonIndex();
    if (SC_Sounds) SC_Sounds->PlayClick();
    const int c = iCurrentCategory;
    PopSelectedButton();
    const ColourPanel panel = Category(c).colourPanel;
    if (panel != ColourPanel::None) DropOutfitUndo();
    if (panel == ColourPanel::Skin) {
        iColorSkinIndex = a;
        ApplyColorSkin();
    } else if (panel == ColourPanel::Hair) {
        const int flag = Category(c).hairPart;
        // ApplyColorHair takes no colour argument and reads this index back, so it is stored
        // first. The part also indexes the arrays below and must be 0, 1 or 2.
        SetColorCode(flag + 1, a);
        GameObject* const bases[] = {GO_HairFrontBase, GO_HairBackBase, GO_HairAddBase};
        GameObject* const lines[] = {GO_HairFrontLine, GO_HairBackLine, GO_HairAddLine};
        GameObject* const accs[] = {GO_HairFrontAcc, GO_HairBackAcc, GO_HairAddAcc};
        if (a != 0) {
            ApplyColorHair(flag, bases[flag], lines[flag], accs[flag]);
        } else {
            const auto* image = bases[flag] ? bases[flag]->GetComponent<Image>() : nullptr;
            ApplyColorHairOriginal(flag, image ? image->SpriteName() : "");
        }
    }
}

void GameController::ApplyColorSkin() {
    C_Skin = ParseOr(GetColorSkinCode(iColorSkinIndex), {1, 1, 1, 1});
    if (Img_Skin) Img_Skin->color = C_Skin;
    if (GO_PoseBase && GO_PoseBase->ActiveSelf()) {
        const auto* image = GO_PoseBase->GetComponent<Image>();
        const std::string& name = image ? image->SpriteName() : std::string();
        // The pose base follows the skin only if the sixth character of its sprite name is H; the
        // size test keeps that index in range.
        if (name.size() > 5 && name[5] == 'H') Tint(GO_PoseBase, C_Skin);
    }
}

// Dresses one hair part in the style named by sCode, in the colour already stored for that part. A
// fifth character of 0 loads still sprites from Images, anything else loads animations from
// ImagesAni. The suffixes B, L and A belong to the base, line and accessory layers.
void GameController::ApplyHairColor(int flag, const std::string& sCode, GameObject* base, GameObject* line, GameObject* acc) {
    if (!base || !line || sCode.size() < 5) return;
    Resources& resources = GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(kFrontHair + flag));
    const std::string prefix5 = sCode.substr(0, 5);
    const std::string still = "Images/" + letter + "/" + prefix5, animated = "ImagesAni/" + letter + "/" + prefix5;
    line->SetSize(base->Size());
    if (acc) acc->SetSize(base->Size());
    line->SetActive(true);
    // The layers drop their animations before the kind of style is known, so a still style does
    // not inherit one from an animated style worn before.
    ClearAnimation(base);
    ClearAnimation(line);
    ClearAnimation(acc);
    if (sCode[4] == '0') {
        SetSprite(base, resources.LoadSpriteAlone(still + "B"));
        SetSprite(line, resources.LoadSpriteAlone(still + "L"));
        const Sprite* accessory = resources.LoadSpriteAlone(still + "A");
        if (acc && accessory) SetSprite(acc, accessory);
        if (acc) acc->SetActive(accessory != nullptr);
    } else {
        SetAnimation(base, resources.LoadAnimationAlone(animated + "B"));
        SetAnimation(line, resources.LoadAnimationAlone(animated + "L"));
        const Animation* accessory = resources.LoadAnimationAlone(animated + "A");
        if (acc) {
            SetAnimation(acc, accessory);
            acc->SetActive(accessory != nullptr);
        }
    }
    const int k = GetColorIndex(flag + 1);
    Tint(base, ParseOr(GetColorHairCode(HairPaletteEntry(k, 0)), {1, 1, 1, 1}));
    C_Hair = ParseOr(GetColorHairCode(HairPaletteEntry(k, 1)), {1, 1, 1, 1});
    Tint(line, C_Hair);
}

// Recolours the style now worn, taking its code from the base's sprite name. The name is copied
// because the base's sprite may be replaced below. Only its first four characters are reused; the
// 0 or 1 and the layer suffix are written anew, so it does not matter which layer's name the base
// was showing.
void GameController::ApplyColorHair(int flag, GameObject* base, GameObject* line, GameObject* acc) {
    const auto* image = base ? base->GetComponent<Image>() : nullptr;
    if (!image || !line) return;
    const std::string name = image->SpriteName();
    if (name.size() < 5) return;
    Resources& resources = GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(kFrontHair + flag));
    const std::string stem = name.substr(0, 4);
    const int k = GetColorIndex(flag + 1);
    line->SetSize(base->Size());
    if (acc) acc->SetSize(base->Size());
    const Color baseColour = ParseOr(GetColorHairCode(HairPaletteEntry(k, 0)), {1, 1, 1, 1});
    C_Hair = ParseOr(GetColorHairCode(HairPaletteEntry(k, 1)), {1, 1, 1, 1});
    if (name[4] == '0') {
        ClearAnimation(base);
        ClearAnimation(line);
        SetSprite(base, resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0B"));
        SetSprite(line, resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0L"));
        if (const Sprite* a = resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0A"); a && acc) {
            ClearAnimation(acc);
            SetSprite(acc, a);
            acc->SetActive(true);
        }
    } else {
        SetAnimation(base, resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1B"));
        SetAnimation(line, resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1L"));
        if (const Animation* a = resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1A"); a && acc) {
            SetAnimation(acc, a);
            acc->SetActive(true);
        }
    }
    Tint(base, baseColour);
    Tint(line, C_Hair);
    line->SetActive(true);
}

// Puts a hair part back to its own colours. The picture with suffix O is preferred, and the one
// with suffix S stands in when O does not load. The flag indexes the arrays unchecked, so it must
// be 0 to 2.
void GameController::ApplyColorHairOriginal(int flag, const std::string& sCode) {
    GameObject* const bases[] = {GO_HairFrontBase, GO_HairBackBase, GO_HairAddBase};
    GameObject* const lines[] = {GO_HairFrontLine, GO_HairBackLine, GO_HairAddLine};
    GameObject* const accs[] = {GO_HairFrontAcc, GO_HairBackAcc, GO_HairAddAcc};
    GameObject* base = bases[flag];
    if (!base || sCode.size() < 5) return;
    Resources& resources = GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(kFrontHair + flag));
    const std::string stem = sCode.substr(0, 4);
    if (sCode[4] == '0') {
        ClearAnimation(base);
        ClearAnimation(lines[flag]);
        ClearAnimation(accs[flag]);
        const Sprite* original = resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0O");
        SetSprite(base, original ? original : resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0S"));
    } else {
        const Animation* original = resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1O");
        SetAnimation(base, original ? original : resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1S"));
    }
    // White leaves the picture untinted. The original is shown without its line and accessory
    // layers, and the stored index returns to 0 so that GetColorIndex reports no palette colour.
    Tint(base, {1, 1, 1, 1});
    if (lines[flag]) lines[flag]->SetActive(false);
    if (accs[flag]) accs[flag]->SetActive(false);
    SetColorCode(flag + 1, 0);
}

// The base must already carry its new picture or animation when this runs: whether its Animator
// holds an animation decides where the line layer is loaded from, and its size is copied to the
// line.
void GameController::ApplyPoseColor(const std::string& sCode) {
    if (!GO_PoseBase || !GO_PoseLine || sCode.size() < 5) return;
    Resources& resources = GetEngine().GetResources();
    GO_PoseLine->SetSize(GO_PoseBase->Size());
    const std::string prefix5 = sCode.substr(0, 5);
    const auto* baseAnimator = GO_PoseBase->GetComponent<Animator>();
    if (baseAnimator && baseAnimator->GetAnimation()) {
        SetAnimation(GO_PoseLine, resources.LoadAnimationAlone("ImagesAni/K/" + prefix5 + "C"));
    } else {
        ClearAnimation(GO_PoseLine);
        SetSprite(GO_PoseLine, resources.LoadSpriteAlone("Images/K/" + prefix5 + "C"));
    }
    GO_PoseLine->SetActive(true);
    C_Skin = ParseOr(GetColorSkinCode(iColorSkinIndex), {1, 1, 1, 1});
    Tint(GO_PoseBase, C_Skin);
}

}  // namespace velnora
