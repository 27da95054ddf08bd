#include <benchmark/benchmark.h>

#include <chrono>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/game_install.h"
#include "shell/singleton.h"
#include "capture/capture.h"
#include "editor/game_controller.h"
#include "engine/cutout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/png.h"
#include "harness/harness.h"

// Every C++ allocation of this program is counted, so a benchmark can read the most bytes held at once
// (libpng's and zlib's own buffers, a few hundred KB, go through malloc and are not counted).
namespace {
std::atomic<long long> gLiveBytes{0}, gPeakBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Counted(std::size_t n) {
    void* block = std::malloc(n + kHeader);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = n;
    const long long live = gLiveBytes += static_cast<long long>(n);
    long long peak = gPeakBytes.load();
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Uncounted(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    gLiveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
}  // namespace

void* operator new(std::size_t n) { return Counted(n); }
void* operator new[](std::size_t n) { return Counted(n); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }

namespace velnora {
namespace {

// The editor with an item of every garment category, coloured hair and skin, a mirrored top, and
// `stickers` stickers of each kind spread round the doll.
GameController& DressedDoll(Harness& h, int stickers) {
    Engine& e = h.GetEngine();
    e.GetResources().LoadIndex();
    InstallGame(e, {});
    StartGame(e, "04.Game");
    h.Frames(3);
    e.FindAny("GO_WindowTutorial")->SetActive(false);
    GameController& gc = *e.Find("GameController")->GetComponent<GameController>();
    for (int c : kSingles) {
        gc.iCurrentCategory = c;
        gc.bMirrorToggle = c == kTops;
        const int items = static_cast<int>(gc.PD_Data[c].Llist.size());
        if (items > 0) gc.ApplyClothes(gc.GetDoll().Worn(c), (c * 7) % items);
    }
    gc.bMirrorToggle = false;
    gc.GetDoll().SetColour(0, 2);
    gc.GetTinting().ApplyColorSkin();
    for (int slot = 1; slot <= 3; ++slot) gc.GetDoll().SetColour(slot, 3);
    gc.GetTinting().ApplyColorHair(0);
    gc.GetTinting().ApplyColorHair(1);
    gc.GetTinting().ApplyColorHair(2);
    for (int c : kStickers) {
        gc.iCurrentCategory = c;
        for (int i = 0; i < stickers; ++i) {
            GameObject* sticker = gc.Stickers(c)->Place(e);
            gc.ChangeItemsName();
            sticker->SetLocalPosition(static_cast<float>(i % 4) * 150 - 225, static_cast<float>(i / 4) * 200 - 300);
        }
    }
    gc.iCurrentCategory = kEyebrows;
    Singleton::instance->bDollStickers = stickers > 0;
    h.Frames(2);
    return gc;
}

// The doll picture as the full-screen view makes it: planned on the main thread, drawn from the 2x
// pictures and encoded. The screen runs at density state.range(1) (1 or 2): the result is the same.
// The game reads DollPictureReaders() files at once (3 where four cores or more can be had).
void BM_DollPicture(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    h.Backend().renderer.density = static_cast<float>(state.range(1));
    GameController& gc = DressedDoll(h, static_cast<int>(state.range(0)));
    const IFileSystem& files = *h.GetEngine().GetPlatform().files;

    // One picture made with the peak of the heap reset: its whole extra memory (the plan, the pixels,
    // the files read, the decoded rectangles, the PNG).
    const long long before = gLiveBytes.load();
    gPeakBytes = before;
    CutoutInfo info;
    Bytes png;
    {
        const CutoutPlan plan = gc.CP_Capture->PlanDollPicture();
        std::optional<ImageRgba> picture =
            DrawCutout(plan, files, Capture::kDollPictureMargin, &info, static_cast<int>(state.range(2)));
        if (picture) png = EncodePng(*picture);
    }
    const long long peak = gPeakBytes.load();

    std::size_t layers = 0;
    double drawing = 0, encoding = 0;  // seconds, over all iterations
    for (auto _ : state) {
        const CutoutPlan plan = gc.CP_Capture->PlanDollPicture();
        layers = plan.layers.size();
        const auto t0 = std::chrono::steady_clock::now();
        std::optional<ImageRgba> picture =
            DrawCutout(plan, files, Capture::kDollPictureMargin, nullptr, static_cast<int>(state.range(2)));
        const auto t1 = std::chrono::steady_clock::now();
        Bytes bytes = picture ? EncodePng(*picture) : Bytes{};
        const auto t2 = std::chrono::steady_clock::now();
        drawing += std::chrono::duration<double>(t1 - t0).count();
        encoding += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["draw_ms"] = drawing * 1000 / static_cast<double>(state.iterations());
    state.counters["encode_ms"] = encoding * 1000 / static_cast<double>(state.iterations());
    state.counters["layers"] = static_cast<double>(layers);
    state.counters["width"] = info.box.w;
    state.counters["height"] = info.box.h;
    state.counters["png_KiB"] = static_cast<double>(png.size()) / 1024;
    state.counters["held_MiB"] = static_cast<double>(info.peakBytes) / (1024 * 1024);
    state.counters["largest_file_MiB"] = static_cast<double>(info.largestFile) / (1024 * 1024);
    state.counters["peak_extra_heap_MiB"] = static_cast<double>(peak - before) / (1024 * 1024);
}
// {stickers of each kind, screen density, files read at once}
BENCHMARK(BM_DollPicture)
    ->Args({0, 1, 1})
    ->Args({0, 2, 1})
    ->Args({0, 1, 3})
    ->Args({8, 1, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Only what the main thread does before handing the work over: the plan (texts of speech bubbles and
// labels are rendered here).
void BM_DollPicturePlan(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    GameController& gc = DressedDoll(h, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(gc.CP_Capture->PlanDollPicture().layers.size());
}
BENCHMARK(BM_DollPicturePlan)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
