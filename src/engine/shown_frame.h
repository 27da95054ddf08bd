#pragma once
#include <vector>

#include "platform/renderer.h"

namespace velnora {

struct DrawList;

// Stands between the engine and the device's renderer and remembers what the screen shows: the quads
// last presented. A frame equal to it need not be drawn again. A new texture that takes an id the screen
// shows (a freed one) forgets it: the same quads would now show other pixels.
class ShownFrame : public IRenderer {
public:
    explicit ShownFrame(IRenderer& device) : device_(device) {}

    TextureId CreateTexture(const ImageRgba& image) override;
    void DestroyTexture(TextureId id) override { device_.DestroyTexture(id); }
    float Density() const override { return device_.Density(); }
    void BeginFrame(Color clear) override { device_.BeginFrame(clear); }
    void Draw(std::span<const DrawQuad> quads) override { device_.Draw(quads); }
    void EndFrame() override { device_.EndFrame(); }
    ImageRgb ReadScreen() override { return device_.ReadScreen(); }

    // True when the list would draw exactly what is on the screen.
    bool Shows(const DrawList& list) const;
    void Presented(const DrawList& list);
    // The screen's pixels were lost (a window uncovered or resized): the next frame is drawn in full.
    void Forget() { known_ = false; }

private:
    IRenderer& device_;
    bool known_ = false;
    Color clear_;
    std::vector<DrawQuad> quads_;
};

}  // namespace velnora
