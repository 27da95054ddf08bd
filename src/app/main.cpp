#include <algorithm>
#include <csignal>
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
#include "platform/common/picture_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "shell/singleton.h"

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
    // The index is loaded before the scenes are registered, because InstallGame asks the resources
    // for the icon paths to preload.
    if (Status loaded = engine.GetResources().LoadIndex(); !loaded.Ok())
        LogWarning("the assets are damaged (" + loaded.error + "); starting with what could be read");
    InstallWidgetGallery(engine);
    InstallGame(engine, {options.market.value_or(0)});
    const std::string first = options.startScene.empty() ? "01.Intro" : options.startScene;
    // 00.Start is registered but refused: it opens the scene named to StartGame, so naming itself
    // would make it load itself over and over.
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

// A run without a script, or one stopped before its script ended, counts as success; a failed
// script gives 1.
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

// The store's whole check, which its opening leaves out so that the start reads only what it shows: it
// runs on the worker once the first frame is drawn, and a damaged store is set aside then as opening
// would have, the player told over the main menu. Made before the engine, so that it outlives the job.
class StoreCheckAfterFirstFrame {
  public:
    explicit StoreCheckAfterFirstFrame(SqlitePreferences* prefs) : prefs_(prefs) {}

    void AfterStep(Engine& engine) {
        if (!prefs_ || done_) return;
        if (!job_) {
            reported_ = prefs_->OpenProblem();
            job_ = engine.Background().Post([this] { verdict_ = prefs_->CheckWhole(); });
            return;
        }
        if (!job_->Done()) return;
        done_ = true;
        if (verdict_ == SqlitePreferences::WholeCheck::Damaged) prefs_->SetAsideDamaged();
        if (prefs_->OpenProblem() != reported_) ReportStore(*prefs_);
        // Before the game has taken its start-up notice, it takes this one with it.
        if (Singleton::instance) Singleton::instance->TakeStoreNotice();
    }

  private:
    SqlitePreferences* prefs_;
    std::shared_ptr<const WorkerJob> job_;
    SqlitePreferences::WholeCheck verdict_ = SqlitePreferences::WholeCheck::NotRun;
    std::string reported_;  // what opening already said on the console
    bool done_ = false;
};

int RunHeadless(const CommandLine& options, const std::string& script) {
    std::unique_ptr<IPreferences> prefs;
    SqlitePreferences* sqlite = nullptr;
    if (!options.dataDir.empty()) {
        auto store = std::make_unique<SqlitePreferences>(options.dataDir);
        ReportStore(*store);
        sqlite = store.get();
        prefs = std::move(store);
    }
    StoreCheckAfterFirstFrame check(sqlite);
    HeadlessBackend backend(AssetsDir(options), std::move(prefs));
    if (!options.systemLanguage.empty()) backend.system.language = options.systemLanguage;
    if (!options.openPicture.empty()) backend.opened.Give({options.openPicture, ReadPictureFile(options.openPicture)});
    Engine engine(backend.GetPlatform());
    engine.Background().SetStepped(true);  // a script sees the same frames every run
    if (!Boot(engine, options)) return 1;
    ScriptRunner runner(engine, script.empty() ? "wait 3\nquit\n" : script);
    while (runner.GetStatus() == ScriptRunner::Status::Running && !engine.QuitRequested()) {
        const auto events = runner.Next();
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        engine.Step(HeadlessBackend::kFrameSeconds, events);
        runner.AfterStep();
        check.AfterStep(engine);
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
    StoreCheckAfterFirstFrame check(&prefs);
    backend->SetPreferences(&prefs);
    NoAdverts noAdverts;
    PreviewAdverts previewAdverts;  // outlives the engine, which holds its overlay
    backend->GetPlatform().adverts = options.advertPreview ? static_cast<IAdverts*>(&previewAdverts) : &noAdverts;
    if (!options.openPicture.empty()) backend->OpenPicture(options.openPicture);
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
        check.AfterStep(engine);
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
    // A write past the file-size limit then fails like one on a full disk (and is told as one), instead
    // of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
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
        // Only a plain file is opened: opening a pipe would wait for a writer that may never come.
        const bool plain = std::filesystem::is_regular_file(options->scriptFile, fsError);
        std::ifstream in;
        if (plain) in.open(options->scriptFile);
        if (!plain || !in) {
            LogError(std::string("cannot read script ") + options->scriptFile);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    return options->headless ? RunHeadless(*options, script) : RunWindow(*options, script);
}
