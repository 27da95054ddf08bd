// The read-back of a drawn frame, the platform's part of recording a movie frame on the main thread.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "platform/sdl/sdl_renderer.h"

namespace velnora {
namespace {

// Only ReadScreen is timed; every pass draws a new frame with the timer paused.
void BM_ReadScreen(benchmark::State& state) {
    const int density = static_cast<int>(state.range(0));
    const bool software = state.range(1) != 0;
    // The window is 360 x 640 at density 1 and 720 x 1280 at density 2.
    SDL_Window* window = SDL_CreateWindow("readback", 0, 0, 720 * density / 2, 1280 * density / 2, SDL_WINDOW_HIDDEN);
    std::string error;
    auto renderer = window ? sdl::SdlRenderer::Create(window, software, density, &error) : nullptr;
    if (!renderer) {
        // When the window itself failed, error is still empty and SDL_GetError gives the reason.
        state.SkipWithError(("no renderer: " + error + SDL_GetError()).c_str());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    ImageRgba picture{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
    const TextureId texture = renderer->CreateTexture(picture);
    std::vector<DrawQuad> quads;
    for (int i = 0; i < 200; ++i) {
        DrawQuad q;
        q.texture = texture;
        // The quads overlap, being 120 wide but 30 apart; quad 21 lies at (-270, -400).
        q.dest = {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 100 - 500, 120, 120};
        quads.push_back(q);
    }
    for (auto _ : state) {
        state.PauseTiming();
        renderer->BeginFrame({1, 0.9f, 0.95f, 1});
        renderer->Draw(quads);
        renderer->EndFrame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer->ReadScreen());
    }
    // The renderer goes before the window it draws to.
    renderer.reset();
    SDL_DestroyWindow(window);
}
// Four runs: each density with and without the software renderer.
BENCHMARK(BM_ReadScreen)->ArgsProduct({{1, 2}, {0, 1}})->ArgNames({"density", "software"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) {
    // Video must be up before a benchmark creates its window, hence a main of its own.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
