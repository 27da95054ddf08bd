// Rasterising side-menu labels: what a text widget costs when its text or size changes.
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/ttf_text_rasterizer.h"

namespace {

using namespace velnora;

// Keeps SDL_ttf open for as long as the rasterizer lives. The destructor resets text before
// TTF_Quit, because fonts have to be closed while the library is still up. When Create fails, text
// stays null and RenderLabel skips the run.
struct Fixture {
    Fixture() : files(VELNORA_ASSETS_DIR, "/tmp") {
        TTF_Init();
        std::string error;
        text = sdl::TtfTextRasterizer::Create(files, &error);
    }
    ~Fixture() {
        text.reset();
        TTF_Quit();
    }
    sdl::DesktopFileSystem files;
    std::unique_ptr<sdl::TtfTextRasterizer> text;
};

// Every call builds its own fixture, so no rasterizer is shared between two labels. The passes
// within one call do share it, and they repeat the same request.
void RenderLabel(benchmark::State& state, const char* utf8, const char* language, bool bestFit) {
    Fixture fixture;
    if (!fixture.text) {
        state.SkipWithError("fonts missing: build velnora_content");
        return;
    }
    TextRequest request;
    request.utf8 = utf8;
    request.fontSize = 32;
    request.boxWidth = 240;
    request.boxHeight = 60;
    request.bestFit = bestFit;
    request.language = language;
    for (auto _ : state) {
        TextImage image = fixture.text->Render(request, 2);
        benchmark::DoNotOptimize(image.image.pixels.data());
    }
}

BENCHMARK_CAPTURE(RenderLabel, English, "Save / Load", "en", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RenderLabel, EnglishBestFit, "Sauvegarder / Charger", "fr", true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RenderLabel, Thai, "สาธิตการเล่น", "th", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RenderLabel, Japanese, "チュートリアル", "ja", false)->Unit(benchmark::kMicrosecond);
// A typed bubble: Thai words found by dictionary at every size tried, and a mixed-direction line.
BENCHMARK_CAPTURE(RenderLabel, ThaiBubbleBestFit, "สวัสดีค่ะ ยินดีต้อนรับ", "th", true)->Unit(benchmark::kMicrosecond);
// Latin, Hebrew and digits in one line under a right-to-left language, so the line has runs in
// both directions to put in order.
BENCHMARK_CAPTURE(RenderLabel, MixedDirection, "Hello שלום 123", "he", false)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
