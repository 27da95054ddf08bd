#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_install.h"
#include "shell/singleton.h"
#include "catalogue/colour_zones.h"
#include "editor/game_controller.h"
#include "editor/garment_colour_edits.h"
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
        if (!gc.PD_Data[c].Llist.empty()) gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), 0);
    }
    for (int c : kStickers) {
        gc.iCurrentCategory = c;
        for (int i = 0; i < 300; ++i) {
            GameObject* sticker = gc.Stickers(c)->Place(e);
            gc.GetWardrobe().ChangeItemsName();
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
    gc.GetSurprise().Random().Seed(1);
    // Every picture a surprise can show is drawn once first. Pictures not drawn for two seconds give their
    // pixels back, so a tap still decodes most of the pictures it puts on.
    for (int i = 0; i < 300; ++i) {
        gc.GetSurprise().Dress();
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
        gc.GetSurprise().Random().Seed(static_cast<std::uint32_t>(state.iterations()));
        state.ResumeTiming();
        gc.OnClickSurprise();
        h->GetEngine().Step(1.0 / 60);
    }
}
BENCHMARK(BM_FirstSurpriseTapAndItsFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// A garment of every category with colour zones worn with every zone coloured (two-zone items where there
// are; the face parts' first item with its zone), in an idle editor frame step; and a colour change with the frame that shows it. `drawnBytes` gets
// the texture memory of the same outfit in its drawn colours.
GameController& RecolouredOutfit(Harness& h, std::size_t* drawnBytes = nullptr) {
    GameController& gc = OpenEditor(h);
    for (int c = 0; c < kSingleCount; ++c) {
        if (!HasColourZones(c) || c == kTrousers) continue;
        const auto& list = gc.PD_Data[c].Llist;
        int item = 0;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (static_cast<int>(list[i].sZones.size()) == ZoneCountOf(c) && (!HasFaceZone(c) || item == 0)) item = i;
        gc.iCurrentCategory = c;
        gc.GetWardrobe().ApplyClothes(gc.GetDoll().Worn(c), item);
    }
    h.Frames(3);
    if (drawnBytes) *drawnBytes = h.Backend().renderer.TextureBytes();
    for (int c = 0; c < kSingleCount; ++c) {
        if (!HasColourZones(c) || c == kTrousers) continue;
        SetGarmentColour(gc, c, 0, 0x3355aa, true);
        SetGarmentColour(gc, c, 1, 0xf2c450, true);
    }
    gc.iCurrentCategory = kTops;
    h.Frames(2);
    return gc;
}

// At density 1 and 2; the counters give the texture memory in MB with the drawn and with the coloured outfit.
void BM_EditorFrameFullOutfitRecoloured(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    h.Backend().renderer.density = static_cast<float>(state.range(0));
    std::size_t drawn = 0;
    RecolouredOutfit(h, &drawn);
    h.Frames(3);
    for (auto _ : state) h.GetEngine().Step(1.0 / 60);
    state.counters["quads"] = static_cast<double>(h.Backend().renderer.LastQuadCount());
    state.counters["texMB_drawn"] = static_cast<double>(drawn) / 1e6;
    state.counters["texMB_coloured"] = static_cast<double>(h.Backend().renderer.TextureBytes()) / 1e6;
}
BENCHMARK(BM_EditorFrameFullOutfitRecoloured)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ColourChangeAndItsFrame(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    GameController& gc = RecolouredOutfit(h);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        SetGarmentColour(gc, kTops, 0, colour += 0x010203, false);
        h.GetEngine().Step(1.0 / 60);
    }
}
BENCHMARK(BM_ColourChangeAndItsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
