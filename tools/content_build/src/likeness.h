#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace velnora::content {

// How alike two item pictures look: the mean colour difference (CIE76 in Lab) over the cells of a coarse grid
// where either picture shows, each picture seen where it sits on the board, over a mid grey. 0 is the same
// picture; a recolour of one shape in a neighbouring colour scores about 6, a different cut or print 15 and
// more.
double PictureDistance(const Image& a, const Box& onBoardA, const Image& b, const Box& onBoardB);

// Two items of one category closer than this look like one item twice; the content build refuses them.
// Set by looking at the closest pairs of the wardrobe (docs/content.md).
inline constexpr double kMinPictureDistance = 4.0;

struct LikenessFrame {
    const Image* picture = nullptr;  // cropped to its visible pixels
    Box onBoard;                     // where those pixels sit on the board
};

struct LikenessPicture {
    std::string code;
    std::vector<LikenessFrame> frames;  // the item's own still, then its animation's frames, if any
};

struct LikenessPair {
    std::string first, second;
    double distance = 0;
};

// Every pair of the items, closest first; an animated item is as far from another as its most different frame.
std::vector<LikenessPair> PairsByLikeness(const std::vector<LikenessPicture>& pictures);

}  // namespace velnora::content
