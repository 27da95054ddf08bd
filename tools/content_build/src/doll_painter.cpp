/*
 * Composes a dressed doll by blending catalogue-placed pictures onto a blank board from back to
 * front. Paint walks a string of one-character steps and hands each to the body or to the item
 * worn in that category. Body, items and hair all end in Put, which turns a catalogue entry into a
 * board position. Loaded catalogues stay in the painter, so later outfits reuse them.
 */
#include "doll_painter.h"

namespace velnora::content {

namespace {

constexpr int kBoardWidth = 640;
constexpr int kBoardHeight = 960;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The doll's objects from back to front. A face decoration sits just above the body when its variant
// is 'D' and just below the socks otherwise; the body is painted where the marker '#' stands; the top,
// bottoms and shoes follow the socks in the order the layer switch chooses ('*'), under the coat.
constexpr std::string_view kDrawingOrder = "F#dABCDL*KEGRQNOP";

// Top (H), bottoms (I, J) and shoes (M) after the socks, by the top's and the shoes' layer values.
std::string_view LayeredGarments(int shirtLayer, int shoesLayer) {
    // Later letters cover earlier ones: with the defaults, shirtLayer 1 and shoesLayer 0, "MIJH"
    // puts the shoes behind the bottoms and the top in front.
    if (shoesLayer == 1) return shirtLayer == 1 ? "IJMH" : "HIJM";
    return shirtLayer == 1 ? "MIJH" : "MHIJ";
}

std::string Folder(const std::string& code) {
    return code.size() > 4 && code[4] != '0' ? "ImagesAni/" : "Images/";
}

bool DecorationAbove(const std::string& code) {
    return code.size() > 5 && code[5] == 'D';
}

}  // namespace

std::string_view DollDrawingOrder() {
    return kDrawingOrder;
}

// "#FF8000" gives 0xFF8000. Text without '#' or with fewer than six characters after it gives
// white, which as a tint changes nothing.
std::uint32_t ParseColour(const std::string& text) {
    if (text.size() < 7 || text[0] != '#') return kWhite;
    return static_cast<std::uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
}

Image DollPainter::Paint(const Outfit& outfit) {
    Image board(kBoardWidth, kBoardHeight);
    std::string order = outfit.order.empty() ? std::string(kDrawingOrder) : outfit.order;
    // A custom order without '*' is used as it stands, so the two layer values then have no
    // effect.
    if (const size_t star = order.find('*'); star != std::string::npos)
        order.replace(star, 1, LayeredGarments(outfit.shirtLayer, outfit.shoesLayer));
    for (char step : order) {
        if (step == '#') {
            PaintBody(board, outfit.skin);
            continue;
        }
        const char letter = step == 'd' ? 'D' : step;
        const auto worn = outfit.codes.find(letter);
        if (worn == outfit.codes.end()) continue;
        // Both 'd' and 'D' look up category D; this test lets the code's variant paint at one of
        // them and skips the other.
        if (letter == 'D' && DecorationAbove(worn->second) != (step == 'd')) continue;
        PaintItem(board, outfit, letter);
    }
    return board;
}

std::optional<CatalogueEntry> DollPainter::Entry(const std::string& catalogue, const std::string& code) {
    auto found = catalogues_.find(catalogue);
    // An entry is searched for in the kept copy, so a catalogue that changes on disk after this is
    // not read again.
    if (found == catalogues_.end())
        found = catalogues_.emplace(catalogue, assets_.Catalogue(catalogue)).first;
    for (const CatalogueEntry& entry : found->second) {
        if (entry.code == code) return entry;
    }
    return std::nullopt;
}

void DollPainter::Put(Image& board, const std::optional<Image>& picture, const CatalogueEntry& entry,
                      std::uint32_t tint) {
    if (!picture) return;
    // An entry holds its centre as an offset from the board's centre, with y pointing up: (10,
    // 100) sized 40 x 60 gives left 320 + 10 - 20 = 310 and top 480 - 100 - 30 = 350.
    const int left = kBoardWidth / 2 + entry.x - entry.width / 2;
    const int top = kBoardHeight / 2 - entry.y - entry.height / 2;
    DrawTinted(*picture, board, left, top, tint);
}

void DollPainter::PaintBody(Image& board, std::uint32_t skin) {
    for (const char* part : {"Body_Skin", "Body_Line"}) {
        const std::optional<CatalogueEntry> entry = Entry("Data/Body", part);
        if (!entry) continue;
        Put(board, assets_.Sprite(std::string("Images/Body/") + part), *entry,
            std::string_view(part) == "Body_Skin" ? skin : kWhite);
    }
}

void DollPainter::PaintItem(Image& board, const Outfit& outfit, char letter) {
    // Paint has already found this letter in the codes; at() would throw otherwise.
    const std::string& code = outfit.codes.at(letter);
    const std::string folder = Folder(code) + letter + "/";
    const std::optional<CatalogueEntry> entry = Entry(std::string("Data/Data") + letter, code);
    if (!entry) return;
    if (letter == 'E' || letter == 'F' || letter == 'G') {
        const auto tint = outfit.hair.find(letter);
        PaintHair(board, letter, code, *entry,
                  tint == outfit.hair.end() ? std::nullopt : std::optional(tint->second));
        return;
    }
    // Such a coat takes the skin tint, and its "C" picture then goes over it in its own colours,
    // placed by the same entry.
    const bool skinCoat = letter == 'K' && code.size() > 5 && code[5] != 'O';
    Put(board, assets_.Sprite(folder + code), *entry, skinCoat ? outfit.skin : kWhite);
    if (skinCoat) Put(board, assets_.Sprite(folder + code.substr(0, 5) + "C"), *entry, kWhite);
}

void DollPainter::PaintHair(Image& board, char letter, const std::string& code, const CatalogueEntry& entry,
                            const std::optional<HairTint>& tint) {
    const std::string folder = Folder(code) + letter + "/";
    if (!tint) {
        Put(board, assets_.Sprite(folder + code), entry, kWhite);
        return;
    }
    // The layers share the code's first five characters and one entry, so they line up; "A" goes
    // last and untinted, over the two tinted ones.
    const std::string prefix = folder + code.substr(0, 5);
    Put(board, assets_.Sprite(prefix + "B"), entry, tint->base);
    Put(board, assets_.Sprite(prefix + "L"), entry, tint->line);
    Put(board, assets_.Sprite(prefix + "A"), entry, kWhite);
}

}  // namespace velnora::content
