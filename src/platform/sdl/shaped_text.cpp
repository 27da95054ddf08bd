/*
 * Cuts a UTF-32 text into runs of one font and direction, then measures and draws ranges of it run
 * by run. The constructor fixes a slot and a level for each character; PiecesOf cuts a range
 * wherever either changes, and Measure and DrawLine both work on its pieces. SetPixelSize has to
 * come before them, because it sizes the fonts and sets the emoji scale. Direction is state on the
 * chain's font objects, so FontFor sets it again before each use.
 */
#include "platform/sdl/shaped_text.h"

#include <algorithm>
#include <cmath>

#include "platform/common/line_breaking.h"
#if VELNORA_FRIBIDI
#include "platform/sdl/bidi_runs.h"
#endif
#include "platform/sdl/rgba_compositing.h"
#include "base/utf8.h"

namespace velnora::sdl {
namespace {

// Spaces, digits and ASCII punctuation stay in the run they sit in when its font has them, so a
// Thai or CJK phrase is not cut into pieces at every space.
bool IsNeutral(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61), while '@'
    // becomes 0x60 and '[' becomes 0x7B, both outside a to z.
    return c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

}  // namespace

ShapedText::ShapedText(FontChain& chain, std::u32string text, CjkForm form, bool bold)
    : chain_(chain), text_(std::move(text)), form_(form), bold_(bold) {
    // Slots come first: without FriBidi the levels below are derived from them.
    AssignSlots();
#if VELNORA_FRIBIDI
    levels_ = BidiLevels(text_);
#else
    // Without the bidirectional algorithm a run reads in its font's direction.
    levels_.resize(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) levels_[i] = FontChain::IsRightToLeft(slots_[i]) ? 1 : 0;
#endif
}

void ShapedText::AssignSlots() {
    slots_.resize(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char32_t c = text_[i];
        // A combining mark, or whatever follows a zero-width joiner (0x200D), keeps its
        // neighbour's font. HarfBuzz can only join a cluster that reaches it in one run.
        const bool joined = i > 0 && (IsClusterExtender(c) || text_[i - 1] == 0x200D);
        if (joined || (i > 0 && IsNeutral(c) && TTF_GlyphIsProvided32(FontOf(slots_[i - 1]), c))) {
            slots_[i] = slots_[i - 1];
            continue;
        }
        const char32_t next = i + 1 < text_.size() ? text_[i + 1] : 0;
        slots_[i] = chain_.Choose(c, next, form_);
    }
}

TTF_Font* ShapedText::FontOf(FontSlot slot) {
    return chain_.Get(slot, form_, bold_);
}

TTF_Font* ShapedText::FontFor(const Piece& piece) {
    TTF_Font* font = FontOf(piece.slot);
    // One font can serve runs of both directions, so the direction left by the last piece cannot
    // be relied on.
    TTF_SetFontDirection(font, piece.level % 2 == 1 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

void ShapedText::SetPixelSize(int pixels) {
    pixels_ = pixels;
    lineHeight_ = ascent_ = 0;
    int textHeight = 0;
    for (int s = 0; s < kFontSlotCount; ++s) {
        const auto slot = static_cast<FontSlot>(s);
        // Only fonts the text uses count, so a tall fallback font without a character here does
        // not spread the lines. The maxima give mixed fonts one common line height and baseline.
        if (!FontChain::IsScalable(slot) || std::find(slots_.begin(), slots_.end(), slot) == slots_.end())
            continue;
        TTF_Font* font = FontOf(slot);
        chain_.SetPixelSize(font, pixels);
        lineHeight_ = std::max(lineHeight_, TTF_FontLineSkip(font));
        ascent_ = std::max(ascent_, TTF_FontAscent(font));
        textHeight = std::max(textHeight, TTF_FontHeight(font));
    }
    TTF_Font* sans = FontOf(FontSlot::Sans);
    if (lineHeight_ == 0) {  // only emoji: size the line as the main font would be
        chain_.SetPixelSize(sans, pixels);
        lineHeight_ = TTF_FontLineSkip(sans);
        ascent_ = TTF_FontAscent(sans);
        textHeight = TTF_FontHeight(sans);
    }
    // The emoji font has a fixed bitmap size, so its output is scaled to the text's height: 30
    // over a bitmap height of 120 gives 0.25.
    emojiScale_ = static_cast<float>(textHeight) / TTF_FontHeight(FontOf(FontSlot::Emoji));
}

std::vector<ShapedText::Piece> ShapedText::PiecesOf(std::size_t begin, std::size_t end) const {
    std::vector<Piece> pieces;
    for (std::size_t i = begin; i < end; ++i) {
        // Slots S S T T with levels 0 0 0 1 give the pieces [0,2), [2,3) and [3,4). An empty range
        // gives none, and so measures 0.
        if (pieces.empty() || pieces.back().slot != slots_[i] || pieces.back().level != levels_[i]) {
            pieces.push_back({i, i + 1, slots_[i], levels_[i]});
        } else {
            pieces.back().end = i + 1;
        }
    }
    return pieces;
}

float ShapedText::PieceWidth(const Piece& piece) {
    const std::string utf8 =
        EncodeUtf8(std::u32string_view(text_).substr(piece.begin, piece.end - piece.begin));
    int width = 0, height = 0;
    TTF_SizeUTF8(FontFor(piece), utf8.c_str(), &width, &height);
    return FontChain::IsScalable(piece.slot) ? static_cast<float>(width) : width * emojiScale_;
}

float ShapedText::Measure(std::size_t begin, std::size_t end) {
    float width = 0;
    for (const Piece& piece : PiecesOf(begin, end)) width += PieceWidth(piece);
    return width;
}

void ShapedText::DrawLine(std::size_t begin, std::size_t end, ImageRgba& target, int x, int baseline) {
    // The pen stays fractional and is rounded per piece, so errors do not add up: two widths of
    // 10.4 put the third piece at 21, not 20.
    float pen = static_cast<float>(x);
    std::vector<Piece> pieces = PiecesOf(begin, end);
#if VELNORA_FRIBIDI
    std::vector<std::uint8_t> levels;
    for (const Piece& piece : pieces) levels.push_back(piece.level);
    std::vector<Piece> visual;
    for (const std::size_t k : VisualOrder(levels)) visual.push_back(pieces[k]);
    pieces = std::move(visual);
#else
    // A line whose first letter is Arabic or Hebrew reads from the right: its runs are laid out in
    // reverse, each run shaped in its own direction.
    const auto first = std::find_if(pieces.begin(), pieces.end(), [this](const Piece& p) {
        return p.slot != FontSlot::Sans || !IsNeutral(text_[p.begin]);
    });
    if (first != pieces.end() && FontChain::IsRightToLeft(first->slot)) std::reverse(pieces.begin(), pieces.end());
#endif
    for (const Piece& piece : pieces) {
        DrawPiece(piece, target, static_cast<int>(std::lround(pen)), baseline);
        pen += PieceWidth(piece);
    }
}

void ShapedText::DrawPiece(const Piece& piece, ImageRgba& target, int x, int baseline) {
    const std::string utf8 =
        EncodeUtf8(std::u32string_view(text_).substr(piece.begin, piece.end - piece.begin));
    TTF_Font* font = FontFor(piece);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return;  // nothing visible, such as a run of spaces
    ImageRgba glyphs = ImageFromSurface(surface);
    SDL_FreeSurface(surface);
    float ascent = static_cast<float>(TTF_FontAscent(font));
    if (!FontChain::IsScalable(piece.slot)) {
        // The new size is worked out before glyphs is replaced, and is at least 1 so a tiny emoji
        // still has a pixel. The ascent shrinks by the same factor to keep it on the baseline.
        const int width = std::max(1, static_cast<int>(std::lround(glyphs.width * emojiScale_)));
        const int height = std::max(1, static_cast<int>(std::lround(glyphs.height * emojiScale_)));
        glyphs = ResizeByArea(glyphs, width, height);
        ascent *= emojiScale_;
    } else if (colour_ != std::array<std::uint8_t, 3>{255, 255, 255}) {
        // The text was rendered white with its coverage in alpha. Replacing only the three colour
        // bytes tints it and keeps the smooth edges.
        for (std::size_t i = 0; i + 3 < glyphs.pixels.size(); i += 4)
            for (int k = 0; k < 3; ++k) glyphs.pixels[i + k] = colour_[k];
    }
    CompositeOver(glyphs, target, x, baseline - static_cast<int>(std::lround(ascent)));
}

}  // namespace velnora::sdl
