#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "capture/movie_recording.h"
#include "engine/engine.h"
#include "engine/media/gif/gif_encoder.h"
#include "synthetic_frames.h"

namespace velnora {
namespace {

// A renderer whose read-back is one copy of a finished frame, as a device's copy out of video memory.
class CopyRenderer : public IRenderer {
public:
    CopyRenderer() {
        for (int i = 0; i < 8; ++i) frames_.push_back({720, 1280, bench::SceneFrame(720, 1280, i)});
    }
    TextureId CreateTexture(const ImageRgba&) override { return 1; }
    void DestroyTexture(TextureId) override {}
    float Density() const override { return 1; }
    void BeginFrame(Color) override {}
    void Draw(std::span<const DrawQuad>) override {}
    void EndFrame() override { ++frame_; }
    ImageRgb ReadScreen() override { return frames_[frame_ % frames_.size()]; }

private:
    std::vector<ImageRgb> frames_;
    std::size_t frame_ = 0;
};

// The main thread's work for one recorded frame: the step that asks for it, the read-back, the hand-over
// to the encoding threads. Each step is a tenth of a second, so every step records a frame.
void BM_MovieFrameOnTheMainThread(benchmark::State& state) {
    CopyRenderer renderer;
    Platform platform;
    platform.renderer = &renderer;
    Engine engine(platform);
    MovieSettings settings;
    settings.workers = 2;
    std::shared_ptr<MovieRecorder> recorder;
    int frames = 0, dropped = 0;
    auto finish = [&] {
        recorder->Encoder().Close();
        recorder->Encoder().Wait();
        dropped += recorder->FramesDropped();
        recorder.reset();
    };
    for (auto _ : state) {
        // The workers keep up at ten frames a second; here steps come faster, so wait for a free buffer
        // outside the timing and time only frames that are recorded.
        state.PauseTiming();
        if (!recorder) {
            recorder = std::make_shared<MovieRecorder>(engine, settings);
            recorder->Start({});
        }
        while (!recorder->Encoder().HasRoom()) std::this_thread::yield();
        state.ResumeTiming();
        const bool done = recorder->Step(frames % 40 == 0 ? 0 : 0.1);
        engine.Step(0.1);
        ++frames;
        if (done || frames % 40 == 0) {
            state.PauseTiming();
            finish();
            state.ResumeTiming();
        }
    }
    if (recorder) finish();
    state.counters["dropped"] = benchmark::Counter(dropped);
    state.counters["frames"] = benchmark::Counter(frames);
}
BENCHMARK(BM_MovieFrameOnTheMainThread)->Unit(benchmark::kMicrosecond);

// The same steps without a recording, to tell the recorder's share from the engine's.
void BM_FrameWithoutMovie(benchmark::State& state) {
    CopyRenderer renderer;
    Platform platform;
    platform.renderer = &renderer;
    Engine engine(platform);
    for (auto _ : state) engine.Step(0.1);
}
BENCHMARK(BM_FrameWithoutMovie)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
