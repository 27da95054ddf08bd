/*
 * Turns the doll's colour numbers into tints on her images and picks the hair and coat-line
 * pictures that go with them. A number is read from the doll, looked up as a code in the
 * catalogue's palettes and parsed, with white as the fallback. The tinted hair methods show
 * separate base and line layers, ApplyColorHairOriginal goes back to one untinted picture, and
 * ApplyPoseColor handles the coat. Line layers copy their size from the base or the coat, so that
 * object must have its size first.
 */
#include <limits>

#include "editor/tinting.h"

#include "editor/doll.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora {

namespace {

Color ParseOr(const std::string& code, Color fallback) {
    Color c = fallback;
    ui::ParseHtmlColor(code, &c);
    return c;
}

// Like the helpers below, it leaves a null object or one without the component alone, so callers
// can pass optional layers such as the accessory.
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

// Both indexes are checked because a stored colour number can lie outside the palette; the -1 of
// HairPaletteEntry also ends here as an empty code.
std::string Tinting::Code(int c, int i) const {
    if (c < 0 || c >= static_cast<int>(catalogue_.size())) return {};
    const auto& list = catalogue_[c].Llist;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].sCode : std::string();
}

std::string Tinting::GetColorSkinCode(int i) const { return Code(kSkinColours, i); }
std::string Tinting::GetColorHairCode(int i) const { return Code(kHairColours, i); }

int Tinting::HairPaletteEntry(int iColor, int iPart) {
    // Each colour takes two entries and numbering starts at 1: colour 3 has its base at 4 and its
    // line at 5. Colour 0, untinted, gives -2 or -1 and so no entry. The sum is made in long long
    // so that a huge number cannot wrap round to a valid entry.
    const long long entry = 2LL * iColor - 2 + iPart;
    return entry >= 0 && entry <= std::numeric_limits<int>::max() ? static_cast<int>(entry) : -1;
}

void Tinting::ApplyColorSkin() {
    C_Skin = ParseOr(GetColorSkinCode(doll_.Colour(0)), {1, 1, 1, 1});
    if (Image* skin = doll_.Skin()) skin->color = C_Skin;
    if (GameObject* coat = doll_.Worn(kCoats); coat && coat->ActiveSelf()) {
        const auto* image = coat->GetComponent<Image>();
        const std::string& name = image ? image->SpriteName() : std::string();
        // The sixth character H marks a coat picture that is worn in the skin colour; other coats
        // keep the tint they have.
        if (name.size() > 5 && name[5] == 'H') Tint(coat, C_Skin);
    }
}

void Tinting::ApplyHairColor(int flag, const std::string& sCode) {
    GameObject *base = doll_.HairBase(flag), *line = doll_.HairLine(flag), *acc = doll_.HairAcc(flag);
    if (!base || !line || sCode.size() < 5) return;
    Resources& resources = owner_.GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(HairCategory(flag)));
    const std::string prefix5 = sCode.substr(0, 5);
    const std::string still = "Images/" + letter + "/" + prefix5, animated = "ImagesAni/" + letter + "/" + prefix5;
    line->SetSize(base->Size());
    if (acc) acc->SetSize(base->Size());
    line->SetActive(true);
    // Old animations go first, so that none left from the previous hair plays on over a still
    // picture.
    ClearAnimation(base);
    ClearAnimation(line);
    ClearAnimation(acc);
    // The fifth character chooses still or animated: with letter E, code E0120 loads
    // Images/E/E0120B and L, while E0121 loads ImagesAni/E/E0121B and L. The accessory layer is
    // shown only if its A picture loads, and it is not tinted.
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
    // Hair parts count from 0 but their colour slots from 1, as slot 0 is the skin.
    const int k = doll_.Colour(flag + 1);
    Tint(base, ParseOr(GetColorHairCode(HairPaletteEntry(k, 0)), {1, 1, 1, 1}));
    C_Hair = ParseOr(GetColorHairCode(HairPaletteEntry(k, 1)), {1, 1, 1, 1});
    Tint(line, C_Hair);
}

void Tinting::ApplyColorHair(int flag) {
    GameObject *base = doll_.HairBase(flag), *line = doll_.HairLine(flag), *acc = doll_.HairAcc(flag);
    const auto* image = base ? base->GetComponent<Image>() : nullptr;
    if (!image || !line) return;
    // The hair is known here only by the picture its base shows. The first four characters are
    // kept and the ending rebuilt, so a base showing the untinted E0120O goes to E0120B.
    const std::string name = image->SpriteName();
    if (name.size() < 5) return;
    Resources& resources = owner_.GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(HairCategory(flag)));
    const std::string stem = name.substr(0, 4);
    const int k = doll_.Colour(flag + 1);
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

void Tinting::ApplyColorHairOriginal(int flag, const std::string& sCode) {
    GameObject *base = doll_.HairBase(flag), *line = doll_.HairLine(flag), *acc = doll_.HairAcc(flag);
    if (!base || sCode.size() < 5) return;
    Resources& resources = owner_.GetEngine().GetResources();
    const std::string letter(1, CategoryLetter(HairCategory(flag)));
    const std::string stem = sCode.substr(0, 4);
    if (sCode[4] == '0') {
        ClearAnimation(base);
        ClearAnimation(line);
        ClearAnimation(acc);
        const Sprite* original = resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0O");
        // The O picture is preferred; the S one is used when there is none.
        SetSprite(base, original ? original : resources.LoadSpriteAlone("Images/" + letter + "/" + stem + "0S"));
    } else {
        const Animation* original = resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1O");
        SetAnimation(base, original ? original : resources.LoadAnimationAlone("ImagesAni/" + letter + "/" + stem + "1S"));
    }
    Tint(base, {1, 1, 1, 1});
    if (line) line->SetActive(false);
    if (acc) acc->SetActive(false);
    // Slot value 0 records untinted hair, for which HairPaletteEntry finds no entry.
    doll_.SetColour(flag + 1, 0);
}

void Tinting::ApplyPoseColor(const std::string& sCode) {
    GameObject *coat = doll_.Worn(kCoats), *line = doll_.CoatLine();
    if (!coat || !line || sCode.size() < 5) return;
    Resources& resources = owner_.GetEngine().GetResources();
    line->SetSize(coat->Size());
    const std::string prefix5 = sCode.substr(0, 5);
    const auto* baseAnimator = coat->GetComponent<Animator>();
    // The coat's own animator decides here, not the code's fifth character, so the coat must be
    // dressed before this call.
    if (baseAnimator && baseAnimator->GetAnimation()) {
        SetAnimation(line, resources.LoadAnimationAlone("ImagesAni/K/" + prefix5 + "C"));
    } else {
        ClearAnimation(line);
        SetSprite(line, resources.LoadSpriteAlone("Images/K/" + prefix5 + "C"));
    }
    line->SetActive(true);
    C_Skin = ParseOr(GetColorSkinCode(doll_.Colour(0)), {1, 1, 1, 1});
    // Only the coat takes the skin colour; the line layer keeps the tint it has.
    Tint(coat, C_Skin);
}

}  // namespace velnora
