#include <benchmark/benchmark.h>

#include "app/game_install.h"
#include "catalogue/categories.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// Gathering the controls on screen, as a frame that drew something new does: the editor on the tops
// tab, and with 300 stickers of each of the five kinds (each a hit-taking graphic the hit test passes).
void BM_AccessTreeRefresh(benchmark::State& state) {
    Harness h(VELNORA_TEST_ASSETS);
    Engine& e = h.GetEngine();
    e.GetResources().LoadIndex();
    InstallGame(e, {});
    StartGame(e, "04.Game");
    h.Frames(3);
    e.FindAny("GO_WindowTutorial")->SetActive(false);
    GameController& gc = *e.Find("GameController")->GetComponent<GameController>();
    if (state.range(0) > 0) {
        for (int c : kStickers) {
            gc.iCurrentCategory = c;
            for (int i = 0; i < state.range(0); ++i) {
                GameObject* sticker = gc.Stickers(c)->Place(e);
                sticker->SetLocalPosition(static_cast<float>(i % 20) * 30 - 300,
                                          static_cast<float>(i / 20) * 40 - 300);
            }
        }
    }
    gc.OnClickCategory(kTops);
    h.Frames(60);
    for (auto _ : state) benchmark::DoNotOptimize(e.Access().Refresh());
    state.counters["controls"] = static_cast<double>(e.Access().Nodes().size());
}
BENCHMARK(BM_AccessTreeRefresh)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
