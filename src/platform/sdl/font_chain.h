#pragma once
#include <SDL2/SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"

namespace velnora::sdl {

// The fonts of the fallback chain, in the order they are asked for a glyph.
enum class FontSlot { Sans, Thai, Arabic, Hebrew, Cjk, Symbols, Emoji };
inline constexpr int kFontSlotCount = 7;

// Which regional glyph forms the CJK font draws; the values are the face indices in the collection.
enum class CjkForm { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

// The explicit language wins; otherwise kana or hangul in the text decide, then the fallback language.
CjkForm ChooseCjkForm(std::string_view language, std::u32string_view text, std::string_view fallbackLanguage);

// Owns the font files (read from the assets through the font index) and their opened faces.
class FontChain {
  public:
    static std::unique_ptr<FontChain> Load(const IFileSystem& files, std::string* error);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The face for a slot; faces are opened on first use.
    TTF_Font* Get(FontSlot slot, CjkForm form, bool bold);
    // Sets a face's size in pixels; resizing empties SDL_ttf's glyph cache, so an unchanged size is kept.
    void SetPixelSize(TTF_Font* font, int pixels);
    // The first slot whose font has c; next is the character after c (a U+FE0F asks for the emoji).
    FontSlot Choose(char32_t c, char32_t next, CjkForm form);
    // The emoji font only has one bitmap size: it is scaled to the line's text instead.
    static bool IsScalable(FontSlot slot) { return slot != FontSlot::Emoji; }
    // Arabic and Hebrew runs are shaped right to left.
    static bool IsRightToLeft(FontSlot slot) { return slot == FontSlot::Arabic || slot == FontSlot::Hebrew; }

  private:
    // A font file is read the first time one of its faces is needed: most text never needs the CJK or
    // emoji fonts, which are the largest.
    struct FontFile {
        Bytes bytes;
        std::string path;
    };
    explicit FontChain(const IFileSystem& files) : files_(files) {}
    TTF_Font* Open(FontFile& file, int faceIndex);

    const IFileSystem& files_;
    std::array<FontFile, kFontSlotCount> regular_;
    std::array<FontFile, kFontSlotCount> bold_;  // empty where the bold face is made by emboldening
    // Opened faces: [slot][bold][cjk form]; only the CJK slot uses more than form 0.
    std::array<std::array<std::array<TTF_Font*, 4>, 2>, kFontSlotCount> faces_{};
    std::unordered_map<TTF_Font*, int> pixelSizes_;
};

}  // namespace velnora::sdl
