// The software renderer's pixels for tint, mirroring, source rectangles, clipping and straight-alpha
// blending, read back at canvas resolution. Runs without a display on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <array>

#include "platform/sdl/sdl_backend.h"

namespace velnora {
namespace {

using Rgb = std::array<int, 3>;

class RendererPixelTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        SdlOptions options;
        options.assetsDir = VELNORA_ASSETS_DIR;
        options.dataDir = ::testing::TempDir() + "velnora-unused-data";  // these tests write nothing
        options.softwareRenderer = true;
        options.hiddenWindow = true;
        options.windowWidth = 360;
        options.windowHeight = 640;
        options.density = GetParam();
        options.videoDriver = "offscreen";
        options.audioDriver = "dummy";
        std::string error;
        backend_ = SdlBackend::Create(options, &error);
        ASSERT_TRUE(backend_) << error;
        renderer_ = backend_->GetPlatform().renderer;
    }

    // Draws the quads over a black frame and returns the frame.
    ImageRgb Frame(std::vector<DrawQuad> quads) {
        renderer_->BeginFrame({0, 0, 0, 1});
        renderer_->Draw(quads);
        renderer_->EndFrame();
        return renderer_->ReadScreen();
    }

    // The pixel at a canvas point (centre origin, y up).
    static Rgb At(const ImageRgb& image, float x, float y) {
        const int px = static_cast<int>(x + kCanvasWidth / 2), py = static_cast<int>(kCanvasHeight / 2 - y);
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(py) * image.width + px) * 3];
        return {p[0], p[1], p[2]};
    }

    // A texture of columns of the given colours, one pixel each, one row high.
    TextureId Stripes(std::vector<std::array<std::uint8_t, 4>> columns) {
        ImageRgba image{static_cast<int>(columns.size()), 1, {}};
        for (const auto& c : columns) image.pixels.insert(image.pixels.end(), c.begin(), c.end());
        return renderer_->CreateTexture(image);
    }

    std::unique_ptr<SdlBackend> backend_;
    IRenderer* renderer_ = nullptr;
};

DrawQuad Quad(TextureId texture, Rect dest, Color tint = {}) {
    DrawQuad quad;
    quad.texture = texture;
    quad.dest = dest;
    quad.tint = tint;
    return quad;
}

void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

TEST_P(RendererPixelTest, ReadsTheWholeCanvasAtCanvasResolution) {
    const ImageRgb image = Frame({Quad(kWhiteTexture, {0, 0, 100, 100}, {0.2f, 0.4f, 0.6f, 1})});
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 1280);
    ExpectNear(At(image, 0, 0), {51, 102, 153});  // white pixel times the tint
    ExpectNear(At(image, 0, 60), {0, 0, 0});      // above the quad: y grows upwards
    ExpectNear(At(image, -355, 635), {0, 0, 0});
}

TEST_P(RendererPixelTest, QuadLandsWhereTheCanvasSaysYUp) {
    // A quad centred at (200, 400): its pixels sit right of centre and in the upper half.
    const ImageRgb image = Frame({Quad(kWhiteTexture, {200, 400, 40, 40}, {1, 0, 0, 1})});
    ExpectNear(At(image, 200, 400), {255, 0, 0});
    ExpectNear(At(image, 200, -400), {0, 0, 0});
    ExpectNear(At(image, 175, 400), {0, 0, 0});
}

TEST_P(RendererPixelTest, NegativeWidthMirrorsAndSourceRectSelects) {
    const TextureId texture =
        Stripes({{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    DrawQuad rightHalf = Quad(texture, {0, -300, 100, 100});
    rightHalf.source = {2, 0, 2, 1};
    const ImageRgb image =
        Frame({Quad(texture, {-200, 300, 200, 100}), Quad(texture, {200, 300, -200, 100}), rightHalf});
    ExpectNear(At(image, -290, 300), {255, 0, 0});  // unmirrored: red on the left
    ExpectNear(At(image, -110, 300), {0, 0, 255});
    ExpectNear(At(image, 110, 300), {0, 0, 255});  // mirrored: blue on the left
    ExpectNear(At(image, 290, 300), {255, 0, 0});
    ExpectNear(At(image, -45, -300), {0, 0, 255});  // only the blue half of the texture
    ExpectNear(At(image, 45, -300), {0, 0, 255});
}

TEST_P(RendererPixelTest, ClipRectangleCutsItsQuadOnly) {
    DrawQuad clipped = Quad(kWhiteTexture, {0, 0, 200, 200}, {0, 1, 0, 1});
    clipped.clipped = true;
    clipped.clip = {50, 0, 100, 400};  // x from 0 to 100
    // A mirrored picture cut to its right half keeps the texels that were there: red, not blue.
    const TextureId texture = Stripes({{255, 0, 0, 255}, {0, 0, 255, 255}});
    DrawQuad mirrored = Quad(texture, {0, -300, -200, 100});
    mirrored.clipped = true;
    mirrored.clip = {50, -300, 100, 100};
    const ImageRgb image = Frame({clipped, Quad(kWhiteTexture, {0, 300, 200, 100}, {1, 0, 0, 1}), mirrored});
    ExpectNear(At(image, 50, 0), {0, 255, 0});
    ExpectNear(At(image, 90, -300), {255, 0, 0});
    ExpectNear(At(image, -90, -300), {0, 0, 0});
    ExpectNear(At(image, -50, 0), {0, 0, 0});
    ExpectNear(At(image, 150, 0), {0, 0, 0});
    ExpectNear(At(image, -90, 300), {255, 0, 0});  // the next quad is not clipped
}

TEST_P(RendererPixelTest, StraightAlphaBlendsOverWhatIsBelow) {
    // Half-transparent red over white, from the tint and from the texture's own alpha; a fully
    // transparent texel adds nothing, whatever colour it stores.
    const TextureId halfRed = Stripes({{255, 0, 0, 128}});
    const TextureId invisible = Stripes({{0, 255, 0, 0}});
    const ImageRgb image =
        Frame({Quad(kWhiteTexture, {0, 0, 700, 400}),
               Quad(kWhiteTexture, {-200, 0, 100, 100}, {1, 0, 0, 0.5f}), Quad(halfRed, {0, 0, 100, 100}),
               Quad(halfRed, {200, 0, 100, 100}, {1, 1, 1, 0.5f}), Quad(invisible, {0, 150, 100, 100})});
    ExpectNear(At(image, -200, 0), {255, 127, 127}, 3);
    ExpectNear(At(image, 0, 0), {255, 127, 127}, 3);
    ExpectNear(At(image, 200, 0), {255, 191, 191}, 3);  // alpha 0.25
    ExpectNear(At(image, 0, 150), {255, 255, 255});
}

TEST_P(RendererPixelTest, RunsOfOneTextureAreOneDrawCall) {
    auto& sdl = backend_->Renderer();
    const TextureId other = Stripes({{255, 255, 255, 255}});
    std::vector<DrawQuad> sameTexture(10, Quad(kWhiteTexture, {0, 0, 10, 10}));
    sameTexture[3].clipped = true;
    sameTexture[3].clip = {0, 0, 4, 4};
    Frame(sameTexture);
    EXPECT_EQ(sdl.DrawCallsLastFrame(), 1);  // clipping does not break the run
    Frame({Quad(kWhiteTexture, {0, 0, 10, 10}), Quad(other, {0, 0, 10, 10}),
           Quad(kWhiteTexture, {0, 0, 10, 10})});
    EXPECT_EQ(sdl.DrawCallsLastFrame(), 3);  // order is kept: no reordering across textures
}

INSTANTIATE_TEST_SUITE_P(Densities, RendererPixelTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Density" + std::to_string(info.param); });

}  // namespace
}  // namespace velnora
