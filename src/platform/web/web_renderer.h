#pragma once
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace velnora::web {

// WebGL 2: every frame is drawn into a canvas-sized target (720 x 1280 times the density), then
// scaled letterboxed onto the page's canvas. Consecutive quads of one texture go out in one draw call.
// Textures are uploaded premultiplied, so linear filtering leaves no dark fringes.
class WebRenderer final : public IRenderer {
  public:
    // density 1 or 2; false (with a reason) when WebGL 2 is not there.
    static std::unique_ptr<WebRenderer> Create(int density, std::string* error);
    ~WebRenderer() override;

    TextureId CreateTexture(const ImageRgba& image) override;
    void DestroyTexture(TextureId id) override;
    float Density() const override { return static_cast<float>(density_); }
    void BeginFrame(Color clear) override;
    void Draw(std::span<const DrawQuad> quads) override;
    void EndFrame() override;
    ImageRgb ReadScreen() override;

  private:
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
    };
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    explicit WebRenderer(int density) : density_(density) {}
    bool Setup(std::string* error);
    struct Edges {
        float left, top, right, bottom;
    };
    void AppendTurned(const DrawQuad& quad, const Edges& edges, float u0, float u1, float vTop, float vBottom);
    void Flush();

    int density_ = 1;
    int context_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, frame_ = 0, frameColour_ = 0;
    GLint canvasUniform_ = -1;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId next_ = 0;
    std::vector<Vertex> batch_;
    GLuint batchTexture_ = 0;
};

}  // namespace velnora::web
