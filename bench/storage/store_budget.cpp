// velnora-store-budget: what the game costs with a full store, measured on the headless backend with the
// real scenes and the SQLite store (scripts/measure-store drives it).
//
//   velnora-store-budget fill --data-dir DIR [--text FILE] [--refreshed] [--varied --assets DIR]
//       copies slot 0 (or the slot text in FILE) into every slot; the tutorial counts as seen; with
//       --refreshed the one-time refresh counts as done; with --varied every slot wears other garments
//       from the catalogue, so that no two pages show the same pictures
//   velnora-store-budget measure --data-dir DIR --assets DIR [--density 2] [--textures] [--stepped]
//       starts the game scene, opens the save/load window and turns pages; prints the figures (with
//       --textures, every decoded texture after the editor is drawn and with the window open). With
//       --stepped the worker's jobs run in the frame step, on the main thread, as everything did before
//       the worker took the refresh and the preview pictures off it
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_install.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "codec/save_record.h"
#include "storage/outfit_members.h"
#include "storage/save_load_controller.h"

namespace velnora {
namespace {

using Clock = std::chrono::steady_clock;

// 2997 slots, numbered 0 to 2996.
constexpr int kSlots = 999 * 3;

struct Options {
    std::string command, dataDir, assetsDir, textFile;
    bool refreshed = false, varied = false, stepped = false;
    bool textures = false;
    float density = 1;
};

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // The field has to stand at the start of the line. For "VmRSS:  1234 kB" the number after
        // the colon is read, stod stops at the unit, and 1234 * 1024 gives 1263616 bytes.
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) * 1024;
    }
    // A field that is not found, or a status file that cannot be opened, shows up as 0 in the
    // figures.
    return 0;
}

// Decimal megabytes: 50000000 bytes print as 50, not 47.7.
double Mb(double bytes) { return bytes / 1e6; }

// The main thread's processor time, which other programs on a busy machine do not stretch as they do the
// wall clock's.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every frame of the page turns: the turn's own (the tap's work and the frame that draws the new page),
// those until its previews show and those while the player looks at the page.
struct TurnFrames {
    std::vector<double> wall, processor;

    template <typename Work>
    void Time(Work work) {
        const Clock::time_point from = Clock::now();
        const double cpu = ThreadSeconds();
        work();
        wall.push_back(Seconds(from));
        processor.push_back(ThreadSeconds() - cpu);
    }

    // A frame over 16 ms whose own processor time is short waited for a core that other programs held.
    void Print() const {
        std::size_t over = 0;
        double overProcessor = 0;
        for (std::size_t i = 0; i < wall.size(); ++i) {
            if (wall[i] <= 0.016) continue;
            ++over;
            overProcessor = std::max(overProcessor, processor[i]);
        }
        std::printf("every frame of the page turns: %zu, longest %.1f ms, %zu over 16 ms (their processor time at "
                    "most %.1f ms); the main thread's processor time in a frame: longest %.1f ms\n",
                    wall.size(), *std::max_element(wall.begin(), wall.end()) * 1000, over, overProcessor * 1000,
                    *std::max_element(processor.begin(), processor.end()) * 1000);
    }
};

// The catalogue of the game scene, for outfits that differ slot by slot.
std::vector<std::vector<std::string>> CatalogueCodes(const std::string& assetsDir) {
    Harness harness(assetsDir);
    Engine& engine = harness.GetEngine();
    engine.GetResources().LoadIndex();
    InstallGame(engine, {0});
    StartGame(engine, "04.Game");
    std::vector<std::vector<std::string>> codes;
    for (int frame = 0; frame < 600 && codes.empty(); ++frame) {
        harness.Frames(1);
        GameObject* o = engine.Find("GameController");
        auto* gc = o ? o->GetComponent<GameController>() : nullptr;
        if (!gc || !gc->started) continue;
        for (const auto& list : gc->PD_Data) {
            codes.emplace_back();
            for (const Contents& e : list.Llist) codes.back().push_back(e.sCode);
        }
    }
    return codes;
}

// Slot `slot`'s garments: every member from its category's list, stepping differently for each.
void Vary(SaveData& d, int slot, const std::vector<std::vector<std::string>>& codes) {
    const auto& members = GarmentMembers();
    for (std::size_t m = 0; m < members.size(); ++m) {
        const GarmentMember& member = members[m];
        const auto category = static_cast<std::size_t>(member.category);
        if (category >= codes.size() || codes[category].empty()) continue;
        const std::vector<std::string>& list = codes[category];
        d.*member.code = list[(static_cast<std::size_t>(slot) * (2 * m + 3) + m) % list.size()];
    }
    d.iColorHairFrontIndex = slot % 5;
    d.iColorSkinIndex = slot % 4;
}

// The decoded textures, largest first: pages by name, pictures alone summed by page.
void PrintTextures(Engine& engine) {
    // Total bytes and number of pictures for each page name; a new name starts from zero for both.
    std::map<std::string, std::pair<double, int>> alone;
    std::vector<std::pair<double, std::string>> pages;
    for (const Texture* t : engine.GetResources().DecodedTextures()) {
        // Four bytes a pixel. A 2048 x 2048 texture counts as 16777216 bytes, printed as 16.8 MB.
        const double bytes = 4.0 * t->width * t->height;
        if (t->cropped) {
            alone[t->name].first += bytes;
            ++alone[t->name].second;
        } else {
            pages.emplace_back(bytes, t->name + " (" + std::to_string(t->width) + " x " + std::to_string(t->height) + ")");
        }
    }
    for (const auto& [name, sum] : alone)
        pages.emplace_back(sum.first, name + ": " + std::to_string(sum.second) + " pictures alone");
    // Sorting through reverse iterators puts the largest first; equal sizes fall back on the text,
    // in descending order.
    std::sort(pages.rbegin(), pages.rend());
    for (const auto& [bytes, what] : pages) std::printf("  %7.1f MB  %s\n", Mb(bytes), what.c_str());
}

int Fill(const Options& o) {
    SqlitePreferences store(o.dataDir, SqlitePreferences::OnDamage::Refuse);
    if (!store.IsOpen()) {
        std::fprintf(stderr, "cannot open the store in %s\n", o.dataDir.c_str());
        return 1;
    }
    std::string text = store.GetString(SlotKey(0), std::string(kEmptySlotText));
    if (!o.textFile.empty()) {
        std::ifstream in(o.textFile, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    }
    if (!DecodeSaveText(text).Ok()) {
        std::fprintf(stderr, "the slot text to copy is not a record\n");
        return 1;
    }
    if (o.varied) {
        const auto codes = CatalogueCodes(o.assetsDir);
        if (codes.empty()) {
            std::fprintf(stderr, "the game scene did not start for its catalogue\n");
            return 1;
        }
        const SaveData base = *DecodeSaveText(text).value;
        for (int slot = 0; slot < kSlots; ++slot) {
            SaveData d = base;
            Vary(d, slot, codes);
            store.SetString(SlotKey(slot), EncodeSaveText(d));
        }
    } else {
        for (int slot = 0; slot < kSlots; ++slot) store.SetString(SlotKey(slot), text);
    }
    store.SetBool("Tutorial", false);
    store.SetBool("RefreshData", o.refreshed);
    return store.Flush() ? 0 : 1;
}

// Null while the object or its component is missing, which Measure relies on when it polls during
// the scene's start.
SaveLoadController* Window(Engine& engine) {
    GameObject* o = engine.Find("SaveLoadController");
    return o ? o->GetComponent<SaveLoadController>() : nullptr;
}

int Measure(const Options& o) {
    auto prefs = std::make_unique<SqlitePreferences>(o.dataDir, SqlitePreferences::OnDamage::Refuse);
    if (!prefs->IsOpen()) {
        std::fprintf(stderr, "cannot open the store in %s\n", o.dataDir.c_str());
        return 1;
    }
    Harness harness(o.assetsDir, std::move(prefs));
    harness.Backend().renderer.density = o.density;
    Engine& engine = harness.GetEngine();
    // The game's worker runs on its threads, as on a phone, unless asked to run in the step.
    engine.Background().SetStepped(o.stepped);
    engine.GetResources().LoadIndex();
    InstallGame(engine, {0});
    std::printf("density %.0f, worker %s\n", o.density, o.stepped ? "in the frame step" : "on its threads");
    std::printf("before the game scene: %.0f MB resident\n", Mb(StatusBytes("VmRSS")));

    // The game scene's start: the frames until the window's controller and the editor have started.
    const Clock::time_point start = Clock::now();
    StartGame(engine, "04.Game");
    int frames = 0;
    SaveLoadController* sl = nullptr;
    GameObject* editor = nullptr;
    while (frames < 600) {
        harness.Frames(1);
        ++frames;
        sl = Window(engine);
        editor = engine.Find("GameController");
        if (sl && sl->started && editor && editor->GetComponent<GameController>()->started) break;
    }
    if (!sl || !editor) {
        std::fprintf(stderr, "the game scene did not start\n");
        return 1;
    }
    const double startSeconds = Seconds(start);
    const bool refreshing = sl->RefreshRunning();
    std::printf("game scene start%s: %.3f s (%d frames), editor usable then\n",
                refreshing ? " with the refresh under way" : "", startSeconds, frames);
    if (refreshing) {
        // Every frame's main-thread work while the refresh runs; frames follow one another at once.
        std::vector<double> frameTimes;
        while (sl->RefreshRunning() && frameTimes.size() < 1000000) {
            const Clock::time_point frame = Clock::now();
            harness.Frames(1);
            frameTimes.push_back(Seconds(frame));
            if (frameTimes.back() > 0.016)
                std::printf("  frame %zu of the refresh took %.1f ms\n", frameTimes.size(), frameTimes.back() * 1000);
        }
        const double finished = Seconds(start);
        std::sort(frameTimes.begin(), frameTimes.end());
        const auto over = std::count_if(frameTimes.begin(), frameTimes.end(), [](double t) { return t > 0.016; });
        std::printf("refresh finished %.3f s after the start, over %zu more frames; longest frame %.1f ms, "
                    "99th percentile %.1f ms, %td frames over 16 ms\n",
                    finished, frameTimes.size(), frameTimes.empty() ? 0 : frameTimes.back() * 1000,
                    frameTimes.empty() ? 0 : frameTimes[frameTimes.size() * 99 / 100] * 1000, over);
    }

    harness.Frames(2);
    std::printf("editor drawn: %.0f MB resident, textures %.0f MB\n", Mb(StatusBytes("VmRSS")),
                Mb(static_cast<double>(harness.Backend().renderer.TextureBytes())));
    if (o.textures) PrintTextures(engine);

    // The window opened and its three previews drawn.
    GameController& gc = *editor->GetComponent<GameController>();
    gc.OnClickMenu();
    harness.Frames(1);
    if (!harness.Tap("ButtonSaveLoad")) {
        std::fprintf(stderr, "no Save / Load button\n");
        return 1;
    }
    harness.Seconds(1.0);
    std::printf("editor ready, window open, three previews drawn: %.0f MB resident, textures %.0f MB\n",
                Mb(StatusBytes("VmRSS")), Mb(static_cast<double>(harness.Backend().renderer.TextureBytes())));
    if (o.textures) PrintTextures(engine);

    // Page turns: the Next button's work and the frame that draws the new page; then the frames until its
    // three previews show, each frame's main-thread work and the time until the last preview showed; and
    // the longest of all these frames, with those of the half-second looks below.
    std::vector<double> turns, waits, readyAfter;
    TurnFrames every;
    for (int i = 0; i < 30; ++i) {
        const Clock::time_point turn = Clock::now();
        every.Time([&] {
            sl->OnClickNext();
            harness.Frames(1);
        });
        turns.push_back(Seconds(turn));
        auto ready = [sl] { return sl->PreviewReady(0) && sl->PreviewReady(1) && sl->PreviewReady(2); };
        while (!ready() && Seconds(turn) < 10) {
            every.Time([&] { harness.Frames(1); });
            waits.push_back(every.wall.back());
        }
        readyAfter.push_back(Seconds(turn));
    }
    std::sort(turns.begin(), turns.end());
    std::sort(waits.begin(), waits.end());
    std::sort(readyAfter.begin(), readyAfter.end());
    std::printf("page turn: median %.2f ms, slowest %.2f ms (30 turns)\n", turns[turns.size() / 2] * 1000,
                turns.back() * 1000);
    std::printf("frames while previews decode: %zu, longest %.2f ms; previews shown after median %.1f ms, "
                "slowest %.1f ms\n",
                waits.size(), waits.empty() ? 0 : waits.back() * 1000, readyAfter[readyAfter.size() / 2] * 1000,
                readyAfter.back() * 1000);
    // A player who looks at each page for half a second: the next page's pictures are read ahead meanwhile.
    std::vector<double> paused;
    for (int i = 0; i < 10; ++i) {
        // The game goes on stepping while the player looks (a frame loop without its wait for the screen).
        const Clock::time_point look = Clock::now();
        while (Seconds(look) < 0.5) every.Time([&] { harness.Frames(1); });
        const Clock::time_point turn = Clock::now();
        every.Time([&] {
            sl->OnClickNext();
            harness.Frames(1);
        });
        while (!(sl->PreviewReady(0) && sl->PreviewReady(1) && sl->PreviewReady(2)) && Seconds(turn) < 10)
            every.Time([&] { harness.Frames(1); });
        paused.push_back(Seconds(turn));
    }
    std::sort(paused.begin(), paused.end());
    std::printf("page turn after half a second on a page: previews shown after median %.1f ms, slowest %.1f ms\n",
                paused[paused.size() / 2] * 1000, paused.back() * 1000);
    every.Print();
    std::printf("after the page turns: %.0f MB resident, textures %.0f MB\n", Mb(StatusBytes("VmRSS")),
                Mb(static_cast<double>(harness.Backend().renderer.TextureBytes())));
    std::printf("peak resident: %.0f MB\n", Mb(StatusBytes("VmHWM")));
    return 0;
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data-dir" && hasValue) {
            o.dataDir = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            o.assetsDir = argv[++i];
        } else if (arg == "--text" && hasValue) {
            o.textFile = argv[++i];
        } else if (arg == "--density" && hasValue) {
            o.density = std::stof(argv[++i]);
        } else if (arg == "--textures") {
            o.textures = true;
        } else if (arg == "--refreshed") {
            o.refreshed = true;
        } else if (arg == "--varied") {
            o.varied = true;
        } else if (arg == "--stepped") {
            o.stepped = true;
        } else {
            return std::nullopt;
        }
    }
    if (o.dataDir.empty() || ((o.command == "measure" || o.varied) && o.assetsDir.empty())) return std::nullopt;
    return o;
}

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) {
    const auto options = velnora::Parse(argc, argv);
    if (!options || (options->command != "fill" && options->command != "measure")) {
        std::fprintf(stderr,
                     "usage: velnora-store-budget fill --data-dir DIR [--text FILE] [--refreshed] [--varied --assets DIR]\n"
                     "       velnora-store-budget measure --data-dir DIR --assets DIR [--density 2] [--textures] [--stepped]\n");
        return 2;
    }
    return options->command == "fill" ? velnora::Fill(*options) : velnora::Measure(*options);
}
