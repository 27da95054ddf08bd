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
    float Density() const override { return 1; }
    void BeginFrame(Color clear) override;
    void Draw(std::span<const DrawQuad> quads) override;
    void EndFrame() override {}
    ImageRgb ReadScreen() override;
    int TextureCount() const { return static_cast<int>(textures_.size()); }
    int LastQuadCount() const { return static_cast<int>(frame_.size()); }

private:
    void Rasterise(const DrawQuad& q, ImageRgb& target) const;
    std::map<TextureId, ImageRgba> textures_;
    TextureId next_ = 1;
    Color clear_;
    std::vector<DrawQuad> frame_;
};

}  // namespace velnora
