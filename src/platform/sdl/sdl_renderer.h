#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/common/canvas_mapping.h"

namespace velnora::sdl {

// Draws each frame into a canvas-sized render target (720 x 1280 times the density), then scales
// that letterboxed into the window. Consecutive quads of one texture go out in one call.
class SdlRenderer final : public IRenderer {
  public:
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool software, int density,
                                               std::string* error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(const ImageRgba& image) override;
    void DestroyTexture(TextureId id) override;
    float Density() const override { return static_cast<float>(density_); }
    void BeginFrame(Color clear) override;
    void Draw(std::span<const DrawQuad> quads) override;
    void EndFrame() override;
    ImageRgb ReadScreen() override;

    // Draw calls the last finished frame needed; shows whether batching works.
    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Texture* canvas, int density);
    void Append(const DrawQuad& quad);
    void AppendTurned(const DrawQuad& quad, const PixelBox& box, SDL_FPoint u, SDL_FPoint v);
    void Flush();

    SDL_Renderer* renderer_;
    SDL_Texture* canvas_;
    SDL_Texture* half_ = nullptr;  // the canvas at 1x, for reading a density-2 frame back
    int density_;
    std::vector<SDL_Texture*> textures_;  // by id; null for a destroyed id
    std::vector<TextureId> freeIds_;
    TextureId batchTexture_ = kWhiteTexture;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
};

}  // namespace velnora::sdl
