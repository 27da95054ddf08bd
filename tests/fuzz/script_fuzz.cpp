// Fuzz target of the script language on the whole game: every input is a script, played on the headless
// backend with the built assets from the editor's scene, for at most kMaxFrames frames. A script finishes,
// runs out of frames, or stops with a reason that names one of its lines. Screenshot lines are left out,
// since they write files wherever they name.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/game_install.h"
#include "engine/engine.h"
#include "fuzz_assets.h"
#include "harness/harness.h"

#ifndef VELNORA_FUZZ_ASSETS
#error "VELNORA_FUZZ_ASSETS names the built assets folder"
#endif

namespace {

// Ten seconds of game time: enough for a few taps, drags and waits, short enough to run many scripts.
constexpr int kMaxFrames = 600;

void Require(bool holds) {
    if (!holds) std::abort();
}

struct Script {
    std::string text;
    std::size_t lines = 0;
};

Script WithoutScreenshots(const std::string& input) {
    std::istringstream in(input);
    Script script;
    for (std::string line; std::getline(in, line);) {
        if (line.find("screenshot") != std::string::npos) continue;
        script.text += line + '\n';
        ++script.lines;
    }
    return script;
}

// "line N: reason", N one of the script's lines.
void RequireLineNamed(const std::string& outcome, std::size_t lines) {
    constexpr std::string_view kLine = "line ";
    Require(outcome.starts_with(kLine));
    std::size_t at = kLine.size(), line = 0;
    while (at < outcome.size() && outcome[at] >= '0' && outcome[at] <= '9')
        line = line * 10 + (outcome[at++] - '0');
    Require(line >= 1 && line <= lines && outcome.compare(at, 2, ": ") == 0 && outcome.size() > at + 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velnora::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Script script = WithoutScreenshots(std::string(reinterpret_cast<const char*>(data), size));
    velnora::Harness harness(VELNORA_FUZZ_ASSETS);
    harness.GetEngine().GetResources().LoadIndex();
    velnora::InstallGame(harness.GetEngine(), {});
    velnora::StartGame(harness.GetEngine(), "04.Game");
    harness.Frames(3);  // the scene's start-up: the first start's tutorial opens
    const std::string outcome = harness.RunScript(script.text, kMaxFrames);
    if (!outcome.empty() && outcome != "script did not finish") RequireLineNamed(outcome, script.lines);
    return 0;
}
