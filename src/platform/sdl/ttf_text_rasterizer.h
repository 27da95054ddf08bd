#pragma once
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/sdl/font_chain.h"
#include "platform/text.h"

namespace velnora::sdl {

// Text on SDL_ttf with HarfBuzz shaping and the bundled Noto fallback chain.
// Needs TTF_Init to have been called (SdlBackend does it; tests may call it alone, no display needed).
class TtfTextRasterizer final : public ITextRasterizer {
  public:
    // Reads the fonts named by assets/index/fonts.json.
    static std::unique_ptr<TtfTextRasterizer> Create(const IFileSystem& files, std::string* error);

    TextImage Render(const TextRequest& request, float density) override;
    // The language whose CJK glyph forms a request without its own language gets.
    void SetFallbackLanguage(std::string tag) { fallbackLanguage_ = std::move(tag); }

  private:
    explicit TtfTextRasterizer(std::unique_ptr<FontChain> chain) : chain_(std::move(chain)) {}

    std::unique_ptr<FontChain> chain_;
    std::string fallbackLanguage_;
};

}  // namespace velnora::sdl
