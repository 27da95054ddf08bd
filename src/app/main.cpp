#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/demo_scene.h"
#include "app/widget_gallery.h"
#include "engine/engine.h"
#include "engine/script.h"
#include "platform/headless/headless_backend.h"

#ifndef VELNORA_DEFAULT_ASSETS
#define VELNORA_DEFAULT_ASSETS "assets"
#endif

namespace velnora {
namespace {

int RunHeadless(const CommandLine& options, const std::string& script) {
    HeadlessBackend backend(options.assetsDir.empty() ? VELNORA_DEFAULT_ASSETS : options.assetsDir);
    if (!options.systemLanguage.empty()) backend.system.language = options.systemLanguage;
    Engine engine(backend.GetPlatform());
    InstallDemo(engine);
    InstallWidgetGallery(engine);
    engine.LoadScene(options.startScene.empty() ? kDemoScene : options.startScene);
    if (!engine.ActiveScene()) {
        std::fprintf(stderr, "velnora: no scene named %s\n", options.startScene.c_str());
        return 1;
    }
    ScriptRunner runner(engine, script.empty() ? "frames 60\nquit\n" : script);
    while (runner.GetStatus() == ScriptRunner::Status::Running && !engine.QuitRequested()) {
        const auto events = runner.Next();
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        engine.Step(HeadlessBackend::kFrameSeconds, events);
        runner.AfterStep();
    }
    if (runner.GetStatus() == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "velnora: %s\n", runner.Error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) {
    using namespace velnora;
    std::string error;
    const auto options = ParseCommandLine(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "velnora: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    std::string script;
    if (!options->scriptFile.empty()) {
        std::ifstream in(options->scriptFile);
        if (!in) {
            std::fprintf(stderr, "velnora: cannot read script %s\n", options->scriptFile.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    if (!options->headless) std::fputs("velnora: the window backend is not built yet; running headless\n", stderr);
    return RunHeadless(*options, script);
}
