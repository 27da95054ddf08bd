// The browser build's entry: the page's requestAnimationFrame drives one engine step a frame.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/log.h"
#include "app/command_line.h"
#include "app/game_install.h"
#include "app/widget_gallery.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_bridge.h"

namespace velnora {
namespace {

struct Game {
    std::unique_ptr<WebBackend> backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptRunner> runner;
    double lastMs = 0;  // when the last step ran
    bool drawn = false;
    std::string scene;
    bool ended = false;
};
Game* game = nullptr;

std::string Take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void End(int status, const std::string& error) {
    if (game->ended) return;
    game->ended = true;
    game->backend->Preferences().Flush();
    if (game->runner) velnora_web_script_done(status, error.c_str());
    else if (status != 0) LogError(error);
}

// One step with the events that arrived since the last one. A script runs on the fixed 1/60 s clock.
void Step(double seconds) {
    if (game->ended) return;
    std::vector<InputEvent> events = game->backend->TakeEvents();
    if (game->runner) {
        auto scripted = game->runner->Next();
        if (game->runner->GetStatus() != ScriptRunner::Status::Running) {
            const bool failed = game->runner->GetStatus() == ScriptRunner::Status::Failed;
            End(failed ? 1 : 0, game->runner->Error());
            return;
        }
        events.insert(events.end(), scripted.begin(), scripted.end());
        seconds = 1.0 / 60;
    }
    game->engine->Step(seconds, events);
    if (game->runner) game->runner->AfterStep();
    if (const Scene* scene = game->engine->ActiveScene(); scene && scene->Name() != game->scene) {
        game->scene = scene->Name();
        velnora_web_scene_shown(game->scene.c_str());
    }
    if (!game->drawn) {
        game->drawn = true;
        velnora_web_first_frame();
    }
    if (game->engine->QuitRequested()) End(0, "");
}

// An animation frame of the page. While the game shows nothing new and no input came, frames pass without
// a step until the engine's idle time is over; the canvas keeps its picture.
EM_BOOL Frame(double nowMs, void*) {
    // A file that arrived may be a picture drawn as nothing so far.
    if (game->backend->TakeCanvasResized() || velnora_web_take_arrivals() > 0) game->engine->Redraw();
    const bool first = game->lastMs <= 0;  // of the run, or since the page was shown again
    const double seconds = first ? 1.0 / 60 : (nowMs - game->lastMs) / 1000.0;
    const bool woken = game->backend->TakeWoken();
    if (!first && !game->runner && !game->backend->HasEvents() && !woken && seconds < game->engine->IdleSeconds())
        return EM_TRUE;
    game->lastMs = nowMs;
    if (game->runner) {
        // A script runs on its own clock: a slow page takes several of its steps in one animation frame
        // (while they fit in 12 ms), so a script's wait lasts about as long as it says.
        const double start = emscripten_get_now();
        int steps = 0;
        do {
            Step(1.0 / 60);
        } while (!game->ended && ++steps < 8 && emscripten_get_now() - start < 12);
    } else {
        Step(seconds);
    }
    return game->ended ? EM_FALSE : EM_TRUE;
}

}  // namespace
}  // namespace velnora

// The page calls this when it is hidden or shown: the pause reaches the game (which flushes the
// preference store) at once, because no animation frame comes while the page is hidden.
extern "C" EMSCRIPTEN_KEEPALIVE void velnora_web_step_now() {
    if (!velnora::game) return;
    velnora::game->lastMs = 0;
    velnora::Step(0);
}

int main() {
    using namespace velnora;
    std::vector<std::string> words{"velnora"};
    const std::string arguments = Take(velnora_web_arguments());
    for (std::size_t start = 0; start < arguments.size();) {
        const std::size_t end = std::min(arguments.find('\n', start), arguments.size());
        if (end > start) words.push_back(arguments.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    std::string error;
    const auto options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &error);
    if (!options) {
        LogError(error);
        return 2;
    }
    static Game state;
    game = &state;
    state.backend = WebBackend::Create(0, &error);
    if (!state.backend) {
        LogError(error);
        return 1;
    }
    if (!options->systemLanguage.empty()) state.backend->System().languageOverride = options->systemLanguage;
    state.engine = std::make_unique<Engine>(state.backend->GetPlatform());
    Engine& engine = *state.engine;
    if (Status loaded = engine.GetResources().LoadIndex(); !loaded.Ok())
        LogWarning("the assets are damaged (" + loaded.error + "); starting with what could be read");
    InstallWidgetGallery(engine);
    InstallGame(engine, {options->market.value_or(0)});
    const std::string first = options->startScene.empty() ? "01.Intro" : options->startScene;
    StartGame(engine, first);
    if (!engine.ActiveScene()) {
        LogError(std::string("no scene named ") + first);
        return 1;
    }
    if (const std::string script = Take(velnora_web_script()); !script.empty()) {
        mkdir("/shots", 0755);
        if (chdir("/shots") != 0) LogWarning("no folder for the screenshots");
        state.runner = std::make_unique<ScriptRunner>(engine, script);
    }
    emscripten_request_animation_frame_loop(Frame, nullptr);
    return 0;
}
