/*
 * Times BuildDrawList on a fixed tree of 1500 image objects under five parents. The tree is built
 * once, before the timed loop, and one list serves every pass. The quad count left by the last
 * pass is reported beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "harness/harness.h"

namespace velnora {
namespace {

// 1500 sprite objects spread over five parents, as an editor scene full of stickers.
void BM_BuildDrawList1500Sprites(benchmark::State& state) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* root = e.CreateObject("GO_GameObjects");
    Sprite sprite{"S0000", nullptr, {0, 0, 64, 64}, 64, 64};
    for (int p = 0; p < 5; ++p) {
        GameObject* parent = root->AddChild("Parent" + std::to_string(p));
        // Parents 1 and 3 get an x scale of -1, so mirrored objects are measured too.
        parent->SetLocalScale({p % 2 ? -1.0f : 1.0f, 1});
        for (int i = 0; i < 300; ++i) {
            GameObject* o = parent->AddChild("Item" + std::to_string(i));
            // A grid of 30 columns and 10 rows: item 31 lands at (-280, -160).
            o->SetLocalPosition(static_cast<float>(i % 30) * 20 - 300, static_cast<float>(i / 30) * 40 - 200);
            o->SetSize({64, 64});
            o->AddComponent<Image>()->sprite = &sprite;
        }
    }
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(e, list);
        benchmark::DoNotOptimize(list.quads.data());
    }
    state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_BuildDrawList1500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
