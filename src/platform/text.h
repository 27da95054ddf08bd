#pragma once
#include <string>

#include "platform/types.h"

namespace velnora {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRequest {
    std::string utf8;
    float fontSize = 32;  // canvas units
    float boxWidth = 0;   // canvas units; the text wraps inside the box when wrap is set
    float boxHeight = 0;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;  // shrink the size (not below minSize) until the text fits the box
    float minSize = 10;
    bool bold = false;
    // BCP 47 tag of the text's language; picks the regional CJK glyph forms. Empty: guessed from the
    // text (kana, hangul), then the device's language.
    std::string language;
    // The colour of the letters (its alpha is not used: the text's alpha is applied when it is drawn).
    // Colour glyphs such as emoji keep their own colours.
    Color color{1, 1, 1, 1};
    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// White text with alpha, rendered at the given pixel density, the size of the box.
struct TextImage {
    ImageRgba image;
    float usedSize = 0;  // font size after best fit
    bool overflows = false;
    bool coloured = false;  // the letters are painted in the request's colour; false: white, to be tinted  // the laid-out text is larger than its box, even at the smallest size allowed
    float density = 1;
};

// Shapes, lays out and rasterises text in every script the game shows.
class ITextRasterizer {
  public:
    virtual ~ITextRasterizer() = default;
    virtual TextImage Render(const TextRequest& request, float density) = 0;
    // Changes when texts rendered earlier would now look different (a font that is fetched while
    // the game runs has arrived); texts are then rendered again.
    virtual unsigned Revision() const { return 0; }
};

}  // namespace velnora
