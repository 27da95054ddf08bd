#pragma once
#include <array>
#include <iterator>
#include <string>

namespace velnora {

// The item categories in catalogue order: the order of the tabs, of the catalogue and of a record's
// garments. The index is what the editor's arrays, tabs and mirror flags use; it is never stored. What
// stored records and asset paths use is the category's letter and stored name, fields of its row, so a
// category added anywhere leaves the others' letters and names as they were.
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
    kDresses,  // a one-piece: worn instead of the top and bottoms, stored beside the record
    kFrontDecorations,
    kWings,
    kPets,
    kSpeechBubbles,
    kTextLabels,
    kBackgrounds,
    kSkinColours,
    kHairColours,
};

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

// A sticker kind's scene set-up.
struct StickerInfo {
    const char* templatePath;  // the template a tap instantiates
    const char* namePrefix;    // placed stickers are named prefix + their list position
    const char* tag;           // every placed sticker of the kind carries it
    int depthBand;             // a sticker's depth is band + its list position
};

// What an item code carries after its letter and four digits.
enum class CodeSuffix {
    None,        // nothing: "H0120"
    ItemLetter,  // a letter that names the item: "D0010D", "K0141H"
    TintLetter,  // hair: a letter that says how the picture is tinted, not which item it is
};

struct CategoryInfo {
    CategoryId id;            // the row's own index, checked below
    char letter;              // the asset and save-format name: Data/DataH, Images/H/H0120, item code "H0120"
    // The stem of the stored record's members of the category: s<stem>, i<stem>X, i<stem>Y, bM<stem>
    // (and iCount<stem> for a sticker kind). Null for the bottoms' second list, stored in the bottoms'
    // members, and for backgrounds and colours, stored as indices.
    const char* storedName;
    CodeSuffix codeSuffix;
    int secondList;           // the category whose items this one's stored members also hold; -1 for none
    CategoryKind kind;
    const char* label;        // an item of the category, for tools and messages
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
    StickerInfo sticker;      // the sticker kinds only
    // A garment added after the record's form was fixed: its stored name keys the entry written beside
    // the record, and version 1 and 2 outfit codes leave it out.
    bool besideRecord = false;
};

namespace category_table {
using K = CategoryKind;
using P = ColourPanel;
using L = LayerSwitch;
using F = WearFollowUp;
using C = CodeSuffix;
inline constexpr StickerInfo kNoSticker{nullptr, nullptr, nullptr, 0};
// id letter stored-name code-suffix second-list kind label tab-word tab-picture always touch mirrorX depth
// undo-rec undo-put colour layer follow-up hair paired sheet sticker
inline constexpr CategoryInfo kTable[] = {
    {kEyebrows, 'A', "Eyebrow", C::None, -1, K::Single, "eyebrows", "Brow", "Tab00Eyebrows", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kEyes, 'B', "Eye", C::None, -1, K::Single, "eyes", "Eyes", "Tab01Eyes", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kMouth, 'C', "Mouth", C::None, -1, K::Single, "mouth", "Lips", "Tab02Mouth", true, false, true, 0, false, false, P::Skin, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kFaceDecoration, 'D', "FaceAdorment", C::ItemLetter, -1, K::Single, "face decoration", "Face", "Tab03FaceDecoration", false, false, true, 0, false, false, P::Skin, L::None, F::PlaceFaceDecoration, -1, false, nullptr, kNoSticker},
    {kFrontHair, 'E', "HairFront", C::TintLetter, -1, K::Single, "front hair", "Bangs", "Tab04FrontHair", true, false, true, 0, false, false, P::Hair, L::None, F::HairColour, 0, false, nullptr, kNoSticker},
    {kBackHair, 'F', "HairBack", C::TintLetter, -1, K::Single, "back hair", "Hair", "Tab05BackHair", false, false, true, 0, false, false, P::Hair, L::None, F::HairColour, 1, false, nullptr, kNoSticker},
    {kHairExtension, 'G', "HairAdd", C::TintLetter, -1, K::Single, "hair extension", "Extra", "Tab06HairExtension", false, true, true, 7, true, false, P::Hair, L::None, F::HairColour, 2, false, nullptr, kNoSticker},
    {kTops, 'H', "Shirt", C::None, -1, K::Single, "top", "Tops", "Tab07Tops", false, true, true, 4, true, true, P::None, L::Shirt, F::Layers, -1, false, nullptr, kNoSticker},
    {kBottoms, 'I', "Pants", C::None, kTrousers, K::Single, "bottoms", "Skirts", "Tab08Bottoms", false, true, true, 3, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kTrousers, 'J', nullptr, C::None, -1, K::Single, "bottoms, second list", "Pants", "Tab09Trousers", false, true, true, 3, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kCoats, 'K', "Pose", C::ItemLetter, -1, K::Single, "coat", "Coats", "Tab10Coats", false, true, true, 5, true, true, P::Skin, L::None, F::CoatColour, -1, false, nullptr, kNoSticker},
    {kSocks, 'L', "Socks", C::None, -1, K::Single, "socks", "Socks", "Tab11Socks", false, true, true, 1, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kShoes, 'M', "Shoes", C::None, -1, K::Single, "shoes", "Shoes", "Tab12Shoes", false, true, true, 2, true, true, P::None, L::Shoes, F::Layers, -1, false, nullptr, kNoSticker},
    {kNecklaces, 'N', "AccNecklace", C::None, -1, K::Single, "necklace", "Neck", "Tab13Necklaces", false, false, true, 0, false, false, P::None, L::Necklace, F::Layers, -1, false, nullptr, kNoSticker},
    {kEarrings, 'O', "AccEarring", C::None, -1, K::Single, "earrings", "Ears", "Tab14Earrings", false, false, true, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kBags, 'P', "AccBag", C::None, -1, K::Single, "bag", "Bags", "Tab15Bags", false, true, true, 6, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kHairbands, 'Q', "AccHairband", C::None, -1, K::Single, "hairband", "Hats", "Tab16Hairbands", false, true, true, 8, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kGlasses, 'R', "AccGlass", C::None, -1, K::Single, "glasses", "Specs", "Tab17Glasses", false, true, true, 9, true, true, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kDresses, '1', "Dress", C::None, -1, K::Single, "dress", "Dresses", "TabDresses", false, true, true, 3, true, true, P::None, L::None, F::Layers, -1, false, nullptr, kNoSticker, true},
    {kFrontDecorations, 'S', "EtcFront", C::None, -1, K::Sticker, "front decoration", "Deco", "Tab18Decorations", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/S/S",
     {"Prefab/Image_EtcFront", "Image_EtcFront", "EtcFront", 900}},
    {kWings, 'T', "EtcBack", C::None, -1, K::Sticker, "wings", "Wings", "Tab19Wings", false, true, true, 0, false, false, P::None, L::None, F::None, -1, false, "Images/T/T",
     {"Prefab/Image_EtcBack", "Image_EtcBack", "EtcBack", 0}},
    {kPets, 'U', "Pet", C::None, -1, K::Sticker, "pet", "Pets", "Tab20Pets", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/U/U",
     {"Prefab/Image_Pet", "Image_Pet", "Pet", 600}},
    {kSpeechBubbles, 'V', "SpeechBubble", C::None, -1, K::Sticker, "speech bubble", "Talk", "Tab21SpeechBubbles", false, true, true, 0, false, false, P::None, L::None, F::None, -1, true, nullptr,
     {"Prefab/Image_SpeechBubble", "Image_SpeechBubble", "SpeechBubble", 300}},
    {kTextLabels, 'W', "Font", C::None, -1, K::Sticker, "text label", "Text", "Tab22TextLabels", false, true, false, 0, false, false, P::None, L::None, F::None, -1, false, "Images/W/W",
     {"Prefab/Image_Font", "Image_Font", "Font", 1200}},
    {kBackgrounds, 'X', nullptr, C::None, -1, K::Background, "background", "Scene", "Tab23Backgrounds", true, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kSkinColours, 'Y', nullptr, C::None, -1, K::ColourList, "skin colour", nullptr, nullptr, false, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},
    {kHairColours, 'Z', nullptr, C::None, -1, K::ColourList, "hair colour", nullptr, nullptr, false, false, false, 0, false, false, P::None, L::None, F::None, -1, false, nullptr, kNoSticker},};

}  // namespace category_table

inline constexpr int kCategoryCount = static_cast<int>(std::size(category_table::kTable));

// The table row of a category; the caller passes a valid index.
constexpr const CategoryInfo& Category(int iCategory) { return category_table::kTable[iCategory]; }

constexpr bool IsCategory(int c) { return c >= 0 && c < kCategoryCount; }
constexpr bool IsSingle(int c) { return IsCategory(c) && Category(c).kind == CategoryKind::Single; }
constexpr bool IsSticker(int c) { return IsCategory(c) && Category(c).kind == CategoryKind::Sticker; }
constexpr bool HasTab(int c) { return IsCategory(c) && Category(c).tabSprite != nullptr; }
// A single category with stored members of its own: one garment of a record and of an outfit code.
constexpr bool IsGarment(int c) {
    return IsSingle(c) && Category(c).storedName != nullptr && !Category(c).besideRecord;
}
// A single stored under its own key beside the record (the one-piece).
constexpr bool IsBesideRecord(int c) { return IsSingle(c) && Category(c).besideRecord; }

namespace category_table {
template <typename Keep>
constexpr int Count(Keep keep) {
    int n = 0;
    for (int c = 0; c < kCategoryCount; ++c) n += keep(c) ? 1 : 0;
    return n;
}
template <int N, typename Keep>
constexpr std::array<int, N> Select(Keep keep) {
    std::array<int, N> picked{};
    int n = 0;
    for (int c = 0; c < kCategoryCount; ++c)
        if (keep(c)) picked[n++] = c;
    return picked;
}
}  // namespace category_table

// The categories of each kind, in table order.
inline constexpr int kSingleCount = category_table::Count(IsSingle);  // one fixed doll object each
inline constexpr std::array<int, kSingleCount> kSingles = category_table::Select<kSingleCount>(IsSingle);
inline constexpr int kGarmentCount = category_table::Count(IsGarment);  // the singles less the second list
inline constexpr std::array<int, kGarmentCount> kGarments = category_table::Select<kGarmentCount>(IsGarment);
inline constexpr int kStickerKindCount = category_table::Count(IsSticker);  // a new object per tap
inline constexpr std::array<int, kStickerKindCount> kStickers = category_table::Select<kStickerKindCount>(IsSticker);
inline constexpr int kTabCount = category_table::Count(HasTab);  // a tab and a panel of item buttons
inline constexpr std::array<int, kTabCount> kTabs = category_table::Select<kTabCount>(HasTab);

// The category letter of a category index.
constexpr char CategoryLetter(int c) { return Category(c).letter; }
// The category of a letter, or -1.
constexpr int CategoryOfLetter(char letter) {
    for (int c = 0; c < kCategoryCount; ++c)
        if (Category(c).letter == letter) return c;
    return -1;
}
// The category of a hair part (0 front, 1 back, 2 extension), or -1.
constexpr int HairCategory(int part) {
    for (int c = 0; c < kCategoryCount && part >= 0; ++c)
        if (Category(c).hairPart == part) return c;
    return -1;
}
// The other list of a garment whose stored members hold two: the bottoms' second list for the bottoms,
// the bottoms for their second list; -1 for every other category.
constexpr int OtherList(int c) {
    if (!IsCategory(c)) return -1;
    if (Category(c).secondList >= 0) return Category(c).secondList;
    for (int g = 0; g < kCategoryCount; ++g)
        if (Category(g).secondList == c) return g;
    return -1;
}
// The depth written for a worn item; 0 for a category without a fixed depth.
constexpr float CategoryDepth(int c) { return IsCategory(c) ? Category(c).depth : 0; }
constexpr bool HasColourPanel(int c) { return IsCategory(c) && Category(c).colourPanel != ColourPanel::None; }
// The sticker kind's position among the kinds (0 front decorations to 4 text labels), or -1.
constexpr int StickerOrdinal(int c) {
    for (int i = 0; i < kStickerKindCount; ++i)
        if (kStickers[i] == c) return i;
    return -1;
}

namespace category_table {
constexpr bool SameName(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool Sound() {
    for (int i = 0; i < kCategoryCount; ++i) {
        const CategoryInfo& c = kTable[i];
        if (c.id != i) return false;
        if ((c.sticker.tag != nullptr) != (c.kind == CategoryKind::Sticker)) return false;
        if (c.secondList >= 0 && !(IsGarment(i) && IsSingle(c.secondList) && !IsGarment(c.secondList))) return false;
        // A single without a stored name is stored as the second list of exactly one garment.
        if (IsSingle(i) && !IsGarment(i) && !c.besideRecord && Count([i](int g) { return Category(g).secondList == i; }) != 1) return false;
        for (int j = 0; j < i; ++j) {
            // Asset folders are named by letter, and some file systems ignore case.
            if (Upper(c.letter) == Upper(kTable[j].letter)) return false;
            if (c.storedName && kTable[j].storedName && SameName(c.storedName, kTable[j].storedName)) return false;
        }
    }
    return true;
}
static_assert(Sound(), "the category table has a row out of place, a letter or stored name twice, or a second list astray");
}  // namespace category_table

// The UI sheet's tab picture of a category with a tab, selected or not.
inline std::string TabSpriteName(int c, bool selected) {
    return std::string(Category(c).tabSprite) + (selected ? "Selected" : "");
}

}  // namespace velnora
