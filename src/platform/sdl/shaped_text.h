#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdl/font_chain.h"
#include "platform/types.h"

namespace velnora::sdl {

// A text split into runs by the chain font that has their glyphs, measured and drawn at one pixel
// size. Each run is shaped on its own by HarfBuzz inside SDL_ttf, in its direction; a line's runs are
// drawn in the visual order of the bidirectional algorithm where FriBidi is built in.
class ShapedText {
  public:
    ShapedText(FontChain& chain, std::u32string text, CjkForm form, bool bold);

    const std::u32string& Text() const { return text_; }
    void SetPixelSize(int pixels);
    // Width in pixels of text[begin, end).
    float Measure(std::size_t begin, std::size_t end);
    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    // The colour letters are drawn in; colour glyphs keep their own.
    void SetColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { colour_ = {r, g, b}; }
    // Draws text[begin, end) in the colour (white unless set) onto target, starting at x on the given baseline.
    void DrawLine(std::size_t begin, std::size_t end, ImageRgba& target, int x, int baseline);

  private:
    struct Piece {
        std::size_t begin, end;
        FontSlot slot;
        std::uint8_t level;  // bidirectional embedding level: odd reads right to left
    };
    void AssignSlots();
    std::vector<Piece> PiecesOf(std::size_t begin, std::size_t end) const;
    TTF_Font* FontOf(FontSlot slot);
    // The piece's font, set to shape in the piece's direction.
    TTF_Font* FontFor(const Piece& piece);
    float PieceWidth(const Piece& piece);
    void DrawPiece(const Piece& piece, ImageRgba& target, int x, int baseline);

    FontChain& chain_;
    std::u32string text_;
    CjkForm form_;
    bool bold_;
    std::vector<FontSlot> slots_;  // per character
    std::vector<std::uint8_t> levels_;  // per character
    int pixels_ = 0;
    int lineHeight_ = 0, ascent_ = 0;
    float emojiScale_ = 1;
    std::array<std::uint8_t, 3> colour_{255, 255, 255};  // from the emoji font's bitmap size to the text's line height
};

}  // namespace velnora::sdl
