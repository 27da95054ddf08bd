/*
 * Times the stages of GIF encoding one by one on a synthetic 720 x 1280 frame, then the whole
 * encoder on 40 frames. Each stage gets its input from the stages before it, run once outside the
 * timed loop: a palette learnt from the frame, indices mapped through that palette, then LZW over
 * the indices.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/media/gif/gif_encoder.h"
#include "engine/media/gif/lzw.h"
#include "engine/media/gif/neuquant.h"
#include "synthetic_frames.h"

namespace velnora {
namespace {

constexpr int kW = 720, kH = 1280;

void BM_LearnPalette(benchmark::State& state) {
    const auto frame = bench::SceneFrame(kW, kH, 0);
    for (auto _ : state) benchmark::DoNotOptimize(gif::LearnPalette(frame.data(), kW * kH, 3, 15));
}
BENCHMARK(BM_LearnPalette)->Unit(benchmark::kMillisecond);

void BM_RefinePalette(benchmark::State& state) {
    const auto frame = bench::SceneFrame(kW, kH, 0);
    const gif::Palette learnt = gif::LearnPalette(frame.data(), kW * kH, 3, 15);
    for (auto _ : state) {
        // Each pass starts from a copy of the learnt palette; otherwise it would refine the result
        // of the pass before.
        gif::Palette p = learnt;
        gif::RefinePalette(p, frame.data(), kW * kH, 3, 3);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_RefinePalette)->Unit(benchmark::kMillisecond);

void BM_MapToPalette(benchmark::State& state) {
    const auto frame = bench::SceneFrame(kW, kH, 0);
    const gif::Palette p = gif::LearnPalette(frame.data(), kW * kH, 3, 15);
    std::vector<std::uint8_t> out(kW * kH);
    for (auto _ : state) gif::MapToPalette(p, frame.data(), kW * kH, 3, out.data());
}
BENCHMARK(BM_MapToPalette)->Unit(benchmark::kMillisecond);

void BM_Lzw(benchmark::State& state) {
    const auto frame = bench::SceneFrame(kW, kH, 0);
    const gif::Palette p = gif::LearnPalette(frame.data(), kW * kH, 3, 15);
    std::vector<std::uint8_t> indices(kW * kH), out;
    gif::MapToPalette(p, frame.data(), kW * kH, 3, indices.data());
    for (auto _ : state) {
        // AppendLzw adds to the end of out, so without this the byte counter would sum all passes.
        out.clear();
        gif::AppendLzw(indices.data(), indices.size(), out);
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_Lzw)->Unit(benchmark::kMillisecond);

// A whole four-second movie: 40 frames through the encoder with 1, 2 or 4 worker threads.
void BM_Movie40Frames(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (int i = 0; i < 40; ++i) frames.push_back(bench::SceneFrame(kW, kH, i));
    std::size_t size = 0;
    for (auto _ : state) {
        size = 0;
        // The sink only adds up lengths, so no file writing is timed.
        gif::Encoder enc({kW, kH, 15, 1, static_cast<int>(state.range(0)), 3}, [&](const std::uint8_t*, std::size_t n) {
            size += n;
            return true;
        });
        // The encoder gets its own copy, since the frames are needed again in the next pass.
        for (const auto& f : frames) enc.AddFrame(std::vector<std::uint8_t>(f), 3, 10);
        enc.Close();
        enc.Wait();
    }
    state.counters["bytes"] = static_cast<double>(size);
}
// Wall time is used because CPU time would by default leave out the worker threads.
BENCHMARK(BM_Movie40Frames)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velnora
