// The headless renderer draws what a texture holds and nothing of one that holds no pixels.
#include <gtest/gtest.h>

#include "platform/headless/software_renderer.h"

namespace velnora {
namespace {

TEST(SoftwareRendererTest, ATextureWithoutPixelsDrawsNothing) {
    // The last case holds 16 bytes where 4 x 4 RGBA pixels need 64, so drawing by the stated size
    // alone would read past their end.
    const struct {
        const char* what;
        ImageRgba image;
    } cases[] = {
        {"no size", ImageRgba{0, 0, {}}},
        {"no rows", ImageRgba{4, 0, {}}},
        {"a size but no pixels", ImageRgba{4, 4, {}}},
        {"fewer pixels than its size", ImageRgba{4, 4, std::vector<std::uint8_t>(4 * 4, 255)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new renderer for each case keeps one case's drawing out of the next.
        SoftwareRenderer renderer;
        const TextureId empty = renderer.CreateTexture(c.image);
        const TextureId red = renderer.CreateTexture(ImageRgba{1, 1, {255, 0, 0, 255}});
        renderer.BeginFrame(Color{0, 0, 1, 1});
        const auto quad = [](TextureId texture, PixelRect source, Rect dest) {
            DrawQuad q;
            q.texture = texture;
            q.source = source;
            q.dest = dest;
            return q;
        };
        // The source {1, 1, 2, 2} lies inside the stated 4 x 4, but in the last case its first
        // pixel would start at byte (1 * 4 + 1) * 4 = 20, beyond the 16 held. Red comes last, so
        // it shows only if the empty quads do not stop the drawing.
        const DrawQuad quads[] = {
            quad(empty, {}, Rect{0, 0, 400, 400}),
            quad(empty, {1, 1, 2, 2}, Rect{0, 0, 400, 400}),
            quad(red, {}, Rect{300, 0, 20, 20}),
        };
        renderer.Draw(quads);
        renderer.EndFrame();
        const ImageRgb screen = renderer.ReadScreen();
        const auto pixel = [&](int x, int y) {
            // Three bytes a pixel, row after row.
            const std::size_t at = (static_cast<std::size_t>(y) * screen.width + x) * 3;
            return std::vector<int>{screen.pixels[at], screen.pixels[at + 1], screen.pixels[at + 2]};
        };
        EXPECT_EQ(pixel(360, 640), (std::vector<int>{0, 0, 255}))
            << "the clear colour where the empty texture lies";
        EXPECT_EQ(pixel(660, 640), (std::vector<int>{255, 0, 0})) << "the quads after it are drawn";
    }
}

}  // namespace
}  // namespace velnora
