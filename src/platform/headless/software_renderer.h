#pragma once
#include <map>
#include <vector>

#include "platform/renderer.h"

namespace velnora {

// Draws quads into a 720 x 1280 RGB frame on the CPU: nearest-pixel sampling, straight alpha.
// The headless backend uses it only when a screenshot is asked for, so tests stay fast.
class SoftwareRenderer : public IRenderer {
public:
    SoftwareRenderer();
    TextureId CreateTexture(const ImageRgba& image) override;
    void DestroyTexture(TextureId id) override;
    float Density() const override { return density; }
    void BeginFrame(Color clear) override;
    void Draw(std::span<const DrawQuad> quads) override;
    void EndFrame() override { ++presented_; }
    ImageRgb ReadScreen() override;
    int TextureCount() const { return static_cast<int>(textures_.size()); }
    // The pixels of every live texture, in bytes: what the pictures would hold on a device's GPU.
    std::size_t TextureBytes() const;
    // A live texture's pixels, or nothing.
    const ImageRgba* Pixels(TextureId id) const {
        const auto it = textures_.find(id);
        return it == textures_.end() ? nullptr : &it->second;
    }
    // The screen density reported to the engine; 2 makes it read the 2x pictures.
    float density = 1;
    int LastQuadCount() const { return static_cast<int>(frame_.size()); }
    // How many frames were presented (EndFrame) so far.
    long FramesPresented() const { return presented_; }

private:
    void Rasterise(const DrawQuad& q, ImageRgb& target) const;
    void RasteriseTurned(const DrawQuad& q, const ImageRgba& tex, PixelRect src, ImageRgb& target) const;
    std::map<TextureId, ImageRgba> textures_;
    TextureId next_ = 1;
    Color clear_;
    std::vector<DrawQuad> frame_;
    long presented_ = 0;
};

}  // namespace velnora
