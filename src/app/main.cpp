#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/desktop_adverts.h"
#include "app/game_install.h"
#include "app/widget_gallery.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/script.h"
#include "platform/common/no_adverts.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sqlite/sqlite_preferences.h"

#ifndef VELNORA_DEFAULT_ASSETS
#define VELNORA_DEFAULT_ASSETS "assets"
#endif

namespace velnora {
namespace {

std::string AssetsDir(const CommandLine& options) {
    return options.assetsDir.empty() ? VELNORA_DEFAULT_ASSETS : options.assetsDir;
}

// Sets the game up on an engine and opens its first scene; false (with a message) when it cannot.
bool Boot(Engine& engine, const CommandLine& options) {
    if (Status loaded = engine.GetResources().LoadIndex(); !loaded.Ok())
        LogWarning("the assets are damaged (" + loaded.error + "); starting with what could be read");
    InstallWidgetGallery(engine);
    InstallGame(engine, {options.market.value_or(0)});
    const std::string first = options.startScene.empty() ? "01.Intro" : options.startScene;
    if (!engine.HasScene(first) || first == "00.Start") {
        LogError(std::string("no scene named ") + first);
        return false;
    }
    StartGame(engine, first);
    if (!engine.ActiveScene()) {
        LogError(std::string("no scene named ") + first);
        return false;
    }
    return true;
}

int Finish(const ScriptRunner* runner) {
    if (runner && runner->GetStatus() == ScriptRunner::Status::Failed) {
        LogError(runner->Error());
        return 1;
    }
    return 0;
}

// Says on the console why the store is not what it should be (the player sees a notice in the game).
void ReportStore(const SqlitePreferences& prefs) {
    if (!prefs.OpenProblem().empty()) LogWarning(prefs.OpenProblem());
}

int RunHeadless(const CommandLine& options, const std::string& script) {
    std::unique_ptr<IPreferences> prefs;
    if (!options.dataDir.empty()) {
        auto store = std::make_unique<SqlitePreferences>(options.dataDir);
        ReportStore(*store);
        prefs = std::move(store);
    }
    HeadlessBackend backend(AssetsDir(options), std::move(prefs));
    if (!options.systemLanguage.empty()) backend.system.language = options.systemLanguage;
    Engine engine(backend.GetPlatform());
    engine.Background().SetStepped(true);  // a script sees the same frames every run
    if (!Boot(engine, options)) return 1;
    ScriptRunner runner(engine, script.empty() ? "wait 3\nquit\n" : script);
    while (runner.GetStatus() == ScriptRunner::Status::Running && !engine.QuitRequested()) {
        const auto events = runner.Next();
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        engine.Step(HeadlessBackend::kFrameSeconds, events);
        runner.AfterStep();
    }
    backend.Preferences()->Flush();
    return Finish(&runner);
}

int RunWindow(const CommandLine& options, const std::string& script) {
    SdlOptions sdl;
    sdl.assetsDir = AssetsDir(options);
    sdl.dataDir = options.dataDir;
    sdl.systemLanguage = options.systemLanguage;
    std::string error;
    auto backend = SdlBackend::Create(sdl, &error);
    if (!backend) {
        LogError(std::string("cannot open the window: ") + error);
        return 1;
    }
    SqlitePreferences prefs(backend->GetPlatform().files->DataDir());
    ReportStore(prefs);
    backend->SetPreferences(&prefs);
    NoAdverts noAdverts;
    PreviewAdverts previewAdverts;  // outlives the engine, which holds its overlay
    backend->GetPlatform().adverts = options.advertPreview ? static_cast<IAdverts*>(&previewAdverts) : &noAdverts;
    Engine engine(backend->GetPlatform());
    previewAdverts.Attach(engine);
    if (!Boot(engine, options)) return 1;
    std::unique_ptr<ScriptRunner> runner;
    if (!script.empty()) runner = std::make_unique<ScriptRunner>(engine, script);
    std::vector<InputEvent> events;
    double dt = 1.0 / 60;
    while (!engine.QuitRequested()) {
        events.clear();
        if (!backend->PumpEvents(events)) break;
        if (backend->TakeScreenLost()) engine.Redraw();
        if (runner) {
            auto scripted = runner->Next();
            if (runner->GetStatus() != ScriptRunner::Status::Running) break;
            events.insert(events.end(), scripted.begin(), scripted.end());
        }
        engine.Step(dt, events);
        if (runner) runner->AfterStep();
        dt = backend->WaitForNextFrame(runner ? std::min(engine.IdleSeconds(), runner->IdleSeconds())
                                              : engine.IdleSeconds());
    }
    prefs.Flush();
    return Finish(runner.get());
}

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) {
    using namespace velnora;
    std::string error;
    const auto options = ParseCommandLine(argc, argv, &error);
    if (!options) {
        LogError(error);
        std::fputs(Usage(), stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    std::error_code fsError;
    const std::string assets = AssetsDir(*options);
    if (!std::filesystem::is_directory(assets, fsError)) {
        LogError(std::string("no assets folder at ") + assets);
        return 1;
    }
    std::string script;
    if (!options->scriptFile.empty()) {
        std::ifstream in(options->scriptFile);
        if (!std::filesystem::is_regular_file(options->scriptFile, fsError) || !in) {
            LogError(std::string("cannot read script ") + options->scriptFile);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    return options->headless ? RunHeadless(*options, script) : RunWindow(*options, script);
}
