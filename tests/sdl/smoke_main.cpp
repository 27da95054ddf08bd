// Opens a window, draws tinted, mirrored, clipped and translucent quads and the side-menu labels in
// every language, and writes what was drawn to a PNG: a picture to look at, not a test.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "side_menu_labels.h"

namespace {

using namespace velnora;

// Sets three fields and leaves the rest, such as the source rectangle and clipping, at DrawQuad's
// defaults.
DrawQuad Quad(TextureId texture, Rect dest, Color tint) {
    DrawQuad quad;
    quad.texture = texture;
    quad.dest = dest;
    quad.tint = tint;
    return quad;
}

// A right-pointing arrow, so mirroring shows.
ImageRgba Arrow() {
    constexpr int kSize = 32;
    ImageRgba image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance from the horizontal middle, counted alike on both sides: rows 15 and 16
            // give 0, rows 0 and 31 give 15, so the arrow is symmetrical.
            const int fromMiddle = y < kSize / 2 ? kSize / 2 - 1 - y : y - kSize / 2;
            // The shaft fills the left half in rows 12 to 19.
            const bool shaft = x < kSize / 2 && fromMiddle < 4;
            // The head narrows towards the right: all 32 rows at x 16, only rows 15 and 16 at x
            // 31.
            const bool head = x >= kSize / 2 && fromMiddle < kSize - x;
            if (!shaft && !head) continue;
            std::uint8_t* p = &image.pixels[(y * kSize + x) * 4];
            // Opaque white takes on exactly the tint it is drawn with; the untouched pixels stay
            // fully transparent.
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    }
    return image;
}

std::vector<DrawQuad> Shapes(TextureId arrow) {
    std::vector<DrawQuad> quads;
    quads.push_back(Quad(kWhiteTexture, {-300, 590, 80, 80}, {0.9f, 0.2f, 0.2f, 1}));
    quads.push_back(Quad(arrow, {-190, 590, 80, 80}, {1, 0.8f, 0.1f, 1}));
    // The negative width mirrors the arrow, so it points left.
    quads.push_back(Quad(arrow, {-90, 590, -80, 80}, {0.2f, 0.8f, 1, 1}));
    quads.push_back(Quad(kWhiteTexture, {30, 600, 80, 60}, {0.1f, 0.8f, 0.2f, 1}));
    // Half transparent and drawn after the green quad, it shows blending where they overlap, x 30
    // to 70 and y 570 to 610.
    quads.push_back(Quad(kWhiteTexture, {70, 580, 80, 60}, {0.2f, 0.3f, 1, 0.5f}));
    DrawQuad clipped = Quad(kWhiteTexture, {230, 590, 120, 120}, {1, 0.4f, 0.8f, 1});
    clipped.clipped = true;
    // The clip is centred to the right of its quad, so what remains is x 200 to 290 and y 560 to
    // 620.
    clipped.clip = {260, 590, 120, 60};
    quads.push_back(clipped);
    return quads;
}

bool SavePng(const ImageRgb& image, const char* path) {
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // SDL takes a non-const pointer, hence the cast; the rows are packed, so the pitch is width
    // times three.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
    const bool saved = surface && IMG_SavePNG(surface, path) == 0;
    // SDL accepts null here, so a failed surface needs no branch of its own.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

// velnora_sdl_smoke [OUTPUT.png [ASSETS_DIR [WIDTHxHEIGHT [FRAMES]]]]
int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : "velnora_sdl_smoke.png";
    SdlOptions options;
    options.assetsDir = argc > 2 ? argv[2] : VELNORA_ASSETS_DIR;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    // Whatever fails to parse keeps its default: "800" alone changes the width and leaves the
    // height at 1280.
    if (argc > 3) std::sscanf(argv[3], "%dx%d", &options.windowWidth, &options.windowHeight);
    const int frames = argc > 4 ? std::atoi(argv[4]) : 3;
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    if (!backend) {
        std::fprintf(stderr, "velnora_sdl_smoke: %s\n", error.c_str());
        return 1;
    }
    Platform& platform = backend->GetPlatform();
    IRenderer& renderer = *platform.renderer;
    std::vector<DrawQuad> quads = Shapes(renderer.CreateTexture(Arrow()));
    // Each language gets a row of two lines of four label boxes, as the side menu's buttons would.
    constexpr float kRowHeight = 82, kTop = 530, kBoxWidth = 174, kBoxHeight = 38;
    for (std::size_t i = 0; i < kSideMenuLabels.size(); ++i) {
        // Rows go down from the top edge: the first is centred at 489 and the last at -577, ending
        // at -618, still inside the canvas.
        const float cy = kTop - kRowHeight / 2 - static_cast<float>(i) * kRowHeight;
        const float shade = i % 2 ? 0.18f : 0.28f;
        quads.push_back(Quad(kWhiteTexture, {0, cy, 710, kRowHeight - 4}, {shade, shade, shade + 0.06f, 1}));
        const Color tint = i % 2 ? Color{1, 0.9f, 0.5f, 1} : Color{1, 1, 1, 1};
        for (std::size_t k = 0; k < 8; ++k) {
            // Columns are centred at -264, -88, 88 and 264. Labels 0 to 3 sit 19 above the row's
            // centre and 4 to 7 sit 19 below, so the two lines meet without overlapping.
            const Rect box{(static_cast<float>(k % 4) - 1.5f) * (kBoxWidth + 2),
                           cy + (k < 4 ? 1 : -1) * kBoxHeight / 2, kBoxWidth, kBoxHeight};
            TextRequest request;
            request.utf8 = kSideMenuLabels[i].labels[k];
            request.fontSize = 26;
            request.boxWidth = box.w;
            request.boxHeight = box.h;
            request.bestFit = true;
            request.language = kSideMenuLabels[i].tag;
            // Text is rasterised at the renderer's density, then drawn into a box measured in
            // canvas units. This happens once, before the loop, and each frame reuses the
            // textures.
            const TextImage text = platform.text->Render(request, renderer.Density());
            quads.push_back(Quad(renderer.CreateTexture(text.image), box, tint));
        }
    }
    std::vector<InputEvent> events;
    // The frame count is tested before events are pumped, and a false result from the pump ends
    // the loop early.
    for (int frame = 0; frame < frames && backend->PumpEvents(events); ++frame) {
        renderer.BeginFrame({0.08f, 0.08f, 0.1f, 1});
        renderer.Draw(quads);
        renderer.EndFrame();
        backend->WaitForNextFrame();
    }
    if (!SavePng(renderer.ReadScreen(), output)) {
        std::fprintf(stderr, "velnora_sdl_smoke: cannot write %s\n", output);
        return 1;
    }
    std::printf("wrote %s (density %.0f, %d draw calls)\n", output, renderer.Density(),
                backend->Renderer().DrawCallsLastFrame());
    return 0;
}
