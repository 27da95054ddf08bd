#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "asset_reader.h"
#include "image.h"

namespace velnora::content {

struct HairTint {
    std::uint32_t base = 0xFFFFFF;
    std::uint32_t line = 0xFFFFFF;
};

struct Outfit {
    std::map<char, std::string> codes;  // category letter to the code worn
    std::uint32_t skin = 0xFFFFFF;
    std::map<char, HairTint> hair;  // hair parts shown tinted; the others show their untinted picture
    std::string order;  // a drawing order to use instead of the doll's own, as the layer switches make
    // The layer switch, with the game's defaults: 1 draws the top over the bottoms (0 tucks it under);
    // 1 draws the shoes over the bottoms (0 under them).
    int shirtLayer = 1;
    int shoesLayer = 0;
};

// The doll's objects from back to front, by category letter (see doll_painter.cpp).
std::string_view DollDrawingOrder();

// Paints the doll on its 640 x 960 board from built assets, in the doll's drawing order, with the
// catalogue positions and the tints the game applies.
class DollPainter {
  public:
    explicit DollPainter(AssetReader& assets) : assets_(assets) {}

    Image Paint(const Outfit& outfit);

  private:
    void PaintBody(Image& board, std::uint32_t skin);
    void PaintItem(Image& board, const Outfit& outfit, char letter);
    void PaintHair(Image& board, char letter, const std::string& code, const CatalogueEntry& entry,
                   const std::optional<HairTint>& tint);
    void Put(Image& board, const std::optional<Image>& picture, const CatalogueEntry& entry,
             std::uint32_t tint);
    std::optional<CatalogueEntry> Entry(const std::string& catalogue, const std::string& code);

    AssetReader& assets_;
    std::map<std::string, std::vector<CatalogueEntry>> catalogues_;
};

std::uint32_t ParseColour(const std::string& text);

}  // namespace velnora::content
