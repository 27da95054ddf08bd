#pragma once
#include <array>
#include <string>

namespace velnora {

// The 26 item categories in catalogue order. The index is what the catalogue, the category tabs,
// the mirror flags and the stored records use; the letter is 'A' + index.
enum CategoryId : int {
    kEyebrows,
    kEyes,
    kMouth,
    kFaceDecoration,
    kFrontHair,
    kBackHair,
    kHairExtension,
    kTops,
    kBottoms,
    kTrousers,  // the bottoms' second list, worn on the same doll object
    kCoats,
    kSocks,
    kShoes,
    kNecklaces,
    kEarrings,
    kBags,
    kHairbands,
    kGlasses,
    kFrontDecorations,
    kWings,
    kPets,
    kSpeechBubbles,
    kTextLabels,
    kBackgrounds,
    kSkinColours,
    kHairColours,
};

inline constexpr int kCategoryCount = 26;
inline constexpr int kSingleCount = 18;  // categories 0 to 17 drive one fixed doll object each
inline constexpr int kFirstSticker = kFrontDecorations;
inline constexpr int kStickerKindCount = 5;  // categories 18 to 22 place a new object per tap
inline constexpr int kTabCount = 24;     // categories 0 to 23 have a tab and a panel of item buttons

enum class CategoryKind { Single, Sticker, Background, ColourList };

// Which colour panel the colour button opens on a category's tab.
enum class ColourPanel { None, Skin, Hair };

// The layer value a category's layer button switches.
enum class LayerSwitch { None, Shirt, Shoes, Necklace };

// What wearing an item of the category does after its picture is set.
enum class WearFollowUp {
    None,
    PlaceFaceDecoration,  // over the body or under the socks, by the code's variant letter
    HairColour,           // tint or untint the hair part
    CoatColour,           // the coat's skin-coloured part and line layer
    Layers,               // re-apply the stacking order of top, bottoms, shoes, coat and necklace
};

// The sticker kinds' scene set-up (categories 18 to 22).
struct StickerInfo {
    const char* templatePath;  // the template a tap instantiates
    const char* namePrefix;    // placed stickers are named prefix + their list position
    const char* tag;           // every placed sticker of the kind carries it
    int depthBand;             // a sticker's depth is band + its list position
};

struct CategoryInfo {
    char letter;
    CategoryKind kind;
    const char* label;        // the role, for tools and messages
    const char* tabLabel;     // the short word a tab shows when its picture is missing
    const char* tabSprite;    // the UI sheet's tab picture; + "Selected" for the chosen tab
    bool alwaysWorn;          // always worn (or, for backgrounds, always set): the delete button refuses it
    bool touchBox;            // the catalogue gives it a touch box: it can be dragged
    bool mirrorPlacement;     // mirrored items are placed at the negated catalogue x
    float depth;              // the depth (local z) written for a worn item
    bool undoRecordsPosition;
    bool undoRestoresPosition;
    ColourPanel colourPanel;
    LayerSwitch layerSwitch;
    WearFollowUp followUp;
    int hairPart;             // 0 front, 1 back, 2 extension; -1 for every other category
    bool pairedEntries;       // two catalogue entries a button: a speech bubble and its text box
    const char* stickerSheet; // stickers drawn from one sheet by name; null for every other category
    StickerInfo sticker;      // categories 18 to 22 only
};

namespace category_table {
using K = CategoryKind;
using P = ColourPanel;
using L = LayerSwitch;
using F = WearFollowUp;
inline constexpr StickerInfo kNoSticker{nullptr, nullptr, nullptr, 0};
// letter kind label tab word tab picture always touch mirrorX depth undo-rec undo-put colour layer follow-up
// hair paired sheet sticker
inline constexpr std::array<CategoryInfo, kCategoryCount> kTable{{
    {'A', K::Single, "eyebrows", "Brow", "Tab00Eyebrows", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'B', K::Single, "eyes", "Eyes", "Tab01Eyes", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'C', K::Single, "mouth", "Lips", "Tab02Mouth", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'D', K::Single, "face decoration", "Face", "Tab03FaceDecoration", false, false, true, 0, false, false, P::Skin, L::None, F::PlaceFaceDecoration, -1, false, nullptr, kNoSticker},
    {'E', K::Single, "front hair", "Bangs", "Tab04FrontHair", true, false, true, 0, false, false, P::Hair, L::None, F::HairColour, 0, false, nullptr, kNoSticker},
    {'F', K::Single, "back hair", "Hair", "Tab05BackHair", false, false, true, 0, false, false, P::Hair, L::None, F::HairColour, 1, false, nullptr, kNoSticker},
    {'G', K::Single, "hair extension", "Extra", "Tab06HairExtension", false, true, true, 7, true, false, P::Hair, L::None, F::HairColour, 2, false, nullptr, kNoSticker},
    {'H', K::Single, "tops", "Tops", "Tab07Tops", false, true, true, 4, true, true, P::None, L::Shirt, F::Layers, -1, false, nullptr, kNoSticker},
    {'I', K::Single, "bottoms", "Skirts", "Tab08Bottoms", false, true, true, 3, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'J', K::Single, "bottoms, second list", "Pants", "Tab09Trousers", false, true, true, 3, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'K', K::Single, "coats", "Coats", "Tab10Coats", false, true, true, 5, true, true, P::Skin, L::None, F::CoatColour, -1, false, nullptr, kNoSticker},
    {'L', K::Single, "socks", "Socks", "Tab11Socks", false, true, true, 1, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'M', K::Single, "shoes", "Shoes", "Tab12Shoes", false, true, true, 2, true, true, P::None, L::Shoes, F::Layers, -1, false, nullptr, kNoSticker},
    {'N', K::Single, "necklaces", "Neck", "Tab13Necklaces", false, false, true, 0, false, false, P::None, L::Necklace, F::Layers, -1, false, nullptr, kNoSticker},
    {'O', K::Single, "earrings", "Ears", "Tab14Earrings", false, false, true, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'P', K::Single, "bags", "Bags", "Tab15Bags", false, true, true, 6, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'Q', K::Single, "hairbands", "Hats", "Tab16Hairbands", false, true, true, 8, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'R', K::Single, "glasses", "Specs", "Tab17Glasses", false, true, true, 9, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'S', K::Sticker, "front decorations", "Deco", "Tab18Decorations", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/S/S",
     {"Prefab/Image_EtcFront", "Image_EtcFront", "EtcFront", 900}},
    {'T', K::Sticker, "wings", "Wings", "Tab19Wings", false, true, true, 0, false, false, P::None, L::None, F::None, -1, false, "Images/T/T",
     {"Prefab/Image_EtcBack", "Image_EtcBack", "EtcBack", 0}},
    {'U', K::Sticker, "pets", "Pets", "Tab20Pets", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/U/U",
     {"Prefab/Image_Pet", "Image_Pet", "Pet", 600}},
    {'V', K::Sticker, "speech bubbles", "Talk", "Tab21SpeechBubbles", false, true, true, 0, false, false, P::None, L::None, F::None, -1, true, nullptr,
     {"Prefab/Image_SpeechBubble", "Image_SpeechBubble", "SpeechBubble", 300}},
    {'W', K::Sticker, "text labels", "Text", "Tab22TextLabels", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/W/W",
     {"Prefab/Image_Font", "Image_Font", "Font", 1200}},
    {'X', K::Background, "backgrounds", "Scene", "Tab23Backgrounds", true, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'Y', K::ColourList, "skin colours", nullptr, nullptr, false, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {'Z', K::ColourList, "hair colours", nullptr, nullptr, false, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
}};

constexpr bool Ordered() {
    for (int i = 0; i < kCategoryCount; ++i) {
        const CategoryInfo& c = kTable[i];
        if (c.letter != 'A' + i) return false;
        if ((c.kind == CategoryKind::Single) != (i < kSingleCount)) return false;
        if ((c.kind == CategoryKind::Sticker) != (i >= kFirstSticker && i < kFirstSticker + kStickerKindCount)) return false;
        if ((c.tabSprite != nullptr) != (i < kTabCount)) return false;
        if ((c.sticker.tag != nullptr) != (c.kind == CategoryKind::Sticker)) return false;
    }
    return true;
}
static_assert(Ordered(), "the category table is out of order");
}  // namespace category_table

// The table row of a category; the caller passes a valid index (0 to 25).
constexpr const CategoryInfo& Category(int iCategory) { return category_table::kTable[iCategory]; }

constexpr bool IsCategory(int c) { return c >= 0 && c < kCategoryCount; }
constexpr bool IsSingle(int c) { return IsCategory(c) && Category(c).kind == CategoryKind::Single; }
constexpr bool IsSticker(int c) { return IsCategory(c) && Category(c).kind == CategoryKind::Sticker; }
constexpr bool HasTab(int c) { return c >= 0 && c < kTabCount; }
// The category letter of a category index: 'A' + index.
constexpr char CategoryLetter(int c) { return static_cast<char>('A' + c); }
// The category of a letter ('A' to 'Z'), or -1.
constexpr int CategoryOfLetter(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1; }
// The depth written for a worn item; 0 for a category without a fixed depth.
constexpr float CategoryDepth(int c) { return IsCategory(c) ? Category(c).depth : 0; }
constexpr bool HasColourPanel(int c) { return IsCategory(c) && Category(c).colourPanel != ColourPanel::None; }
// The sticker kind's position among the five (0 front decorations to 4 text labels), or -1.
constexpr int StickerOrdinal(int c) { return IsSticker(c) ? c - kFirstSticker : -1; }

// The UI sheet's tab picture of category c (0 to 23), selected or not.
inline std::string TabSpriteName(int c, bool selected) {
    return std::string(Category(c).tabSprite) + (selected ? "Selected" : "");
}

}  // namespace velnora
