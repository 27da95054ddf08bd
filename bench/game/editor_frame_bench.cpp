#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_install.h"
#include "shell/singleton.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// One editor frame step (everything the engine does before rasterising) with a full outfit and
// 300 stickers of each of the five kinds.
void BM_EditorFrameWith1500Stickers(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    Engine& e = h.GetEngine();
    e.GetResources().LoadIndex();
    InstallGame(e, {});
    StartGame(e, "04.Game");
    h.Frames(3);
    e.FindAny("GO_WindowTutorial")->SetActive(false);
    GameController& gc = *e.Find("GameController")->GetComponent<GameController>();
    for (int c : kSingles) {
        gc.iCurrentCategory = c;
        if (!gc.PD_Data[c].Llist.empty()) gc.ApplyClothes(gc.GetDoll().Worn(c), 0);
    }
    for (int c : kStickers) {
        gc.iCurrentCategory = c;
        for (int i = 0; i < 300; ++i) {
            GameObject* sticker = gc.Stickers(c)->Place(e);
            gc.ChangeItemsName();
            sticker->SetLocalPosition(static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 40 - 300);
        }
    }
    gc.iCurrentCategory = kEyebrows;
    h.Frames(2);
    for (auto _ : state) e.Step(1.0 / 60);
    state.counters["quads"] = static_cast<double>(h.Backend().renderer.LastQuadCount());
}
BENCHMARK(BM_EditorFrameWith1500Stickers)->Unit(benchmark::kMicrosecond);

// The editor as the player first sees it, the tutorial closed.
GameController& OpenEditor(Harness& h) {
    Engine& e = h.GetEngine();
    e.GetResources().LoadIndex();
    InstallGame(e, {});
    StartGame(e, "04.Game");
    h.Frames(3);
    e.FindAny("GO_WindowTutorial")->SetActive(false);
    return *e.Find("GameController")->GetComponent<GameController>();
}

// One tap of the surprise button (the whole-outfit undo step, every category dressed anew, the sound and
// the tweens) and the editor frame it lands in, on a seeded random source.
void BM_SurpriseTapAndItsFrame(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    Engine& e = h.GetEngine();
    GameController& gc = OpenEditor(h);
    gc.GetSurpriseRandom().Seed(1);
    // Every picture a surprise can show is drawn once first. Pictures not drawn for two seconds give their
    // pixels back, so a tap still decodes most of the pictures it puts on.
    for (int i = 0; i < 300; ++i) {
        gc.Surprise();
        e.Step(1.0 / 60);
    }
    h.Frames(2);
    for (auto _ : state) {
        gc.OnClickSurprise();
        e.Step(1.0 / 60);
    }
}
BENCHMARK(BM_SurpriseTapAndItsFrame)->Unit(benchmark::kMicrosecond);

// The first tap after the editor opens, and its frame: the pages of the pictures it shows are decoded then.
void BM_FirstSurpriseTapAndItsFrame(benchmark::State& state) {
    std::unique_ptr<Harness> h;
    for (auto _ : state) {
        state.PauseTiming();
        h.reset();
        h = std::make_unique<Harness>(VELNORA_TEST_ASSETS);
        GameController& gc = OpenEditor(*h);
        gc.GetSurpriseRandom().Seed(static_cast<std::uint32_t>(state.iterations()));
        state.ResumeTiming();
        gc.OnClickSurprise();
        h->GetEngine().Step(1.0 / 60);
    }
}
BENCHMARK(BM_FirstSurpriseTapAndItsFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velnora
