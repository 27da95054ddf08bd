// JPG of one 720 x 1280 screen at the default quality: the picture-capture cost.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/media/jpeg_encoder.h"

namespace {

// Gradients, flat panels and some noise, closer to a drawn scene than a flat colour.
velnora::ImageRgb Screen() {
    velnora::ImageRgb image{720, 1280, std::vector<std::uint8_t>(720 * 1280 * 3)};
    std::mt19937 random(7);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
            const bool panel = (x / 180 + y / 160) % 3 == 0;
            p[0] = panel ? 240 : static_cast<std::uint8_t>(x * 255 / image.width);
            p[1] = panel ? 200 : static_cast<std::uint8_t>(y * 255 / image.height);
            p[2] = static_cast<std::uint8_t>(128 + random() % 32);
        }
    }
    return image;
}

void BM_EncodeScreenJpeg(benchmark::State& state) {
    const velnora::ImageRgb screen = Screen();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const velnora::Bytes jpeg = velnora::EncodeJpeg(screen);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeScreenJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
