/*
 * Scripted play is run through the real engine and SDL backend, and the final screen is compared
 * with a stored reference picture. Each entry of the case table names a scene and a script; the
 * test steps the engine until the script ends, reads the screen, saves it, and measures the
 * difference. Setting VELNORA_UPDATE_REFERENCES rewrites the references instead of comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/game_install.h"
#include "app/widget_gallery.h"
#include "engine/engine.h"
#include "engine/png.h"
#include "engine/script.h"
#include "platform/memory/memory_preferences.h"
#include "platform/sdl/sdl_backend.h"

namespace velnora {
namespace {

namespace fs = std::filesystem;

// `name` serves as both the PNG file name and the test name, so it must be unique and made of
// letters, digits and underscores. `script` holds one command per line.
struct Case {
    const char* name;
    const char* scene;
    const char* script;
};

// Mean absolute difference per channel, and the share of pixels off by more than a quarter.
struct Difference {
    double mean = 0, share = 0;
};

// The reference has four bytes a pixel and the screen three, hence the two strides; alpha is
// ignored. Both pictures must have the same size, as the loop counts the pixels of `actual` alone.
// A pixel differing by 0, 0 and 70 adds 70 to the sum and counts once as off; a difference of
// exactly 64 does not count.
Difference Compare(const ImageRgba& reference, const ImageRgb& actual) {
    Difference d;
    const size_t pixels = static_cast<size_t>(actual.width) * actual.height;
    size_t off = 0;
    double sum = 0;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
            const int diff = std::abs(int(reference.pixels[i * 4 + k]) - int(actual.pixels[i * 3 + k]));
            sum += diff;
            worst = std::max(worst, diff);
        }
        if (worst > 64) ++off;
    }
    d.mean = sum / (pixels * 3.0);
    d.share = static_cast<double>(off) / static_cast<double>(pixels);
    return d;
}

void Save(const fs::path& path, const ImageRgb& image) {
    fs::create_directories(path.parent_path());
    const Bytes png = EncodePng(image);
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

class PixelTest : public ::testing::TestWithParam<Case> {};

TEST_P(PixelTest, SceneLooksLikeItsReference) {
    const Case& c = GetParam();
    // Renderer, window size, density, drivers and language are all fixed, so the picture depends
    // as little as possible on the machine.
    SdlOptions options;
    options.assetsDir = VELNORA_ASSETS_DIR;
    options.dataDir = ::testing::TempDir() + "velnora-pixel-test";
    options.softwareRenderer = true;
    options.hiddenWindow = true;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.density = 1;
    options.videoDriver = "offscreen";
    options.audioDriver = "dummy";
    options.systemLanguage = "en";
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    ASSERT_TRUE(backend) << error;
    MemoryPreferences prefs;
    backend->SetPreferences(&prefs);
    Engine engine(backend->GetPlatform());
    ASSERT_TRUE(engine.GetResources().LoadIndex().Ok());
    InstallWidgetGallery(engine);
    InstallGame(engine, {});
    StartGame(engine, c.scene);
    ScriptRunner runner(engine, c.script);
    // The frame limit, about 33 seconds of game time, keeps a script that never finishes from
    // hanging the run.
    for (int frame = 0; frame < 2000 && runner.GetStatus() == ScriptRunner::Status::Running; ++frame) {
        const auto events = runner.Next();
        // Next can itself end the script, and the engine must not be stepped once more after that,
        // or the screen would move on.
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        // A constant step keeps animations at the same point on fast and slow machines.
        engine.Step(1.0 / 60, events);
        runner.AfterStep();
    }
    ASSERT_EQ(runner.Error(), "");
    const ImageRgb actual = backend->GetPlatform().renderer->ReadScreen();
    const fs::path reference = fs::path(VELNORA_REFERENCE_DIR) / (std::string(c.name) + ".png");
    // Saved before any comparison, so a failing run leaves its picture behind to look at.
    Save(fs::path(VELNORA_ACTUAL_DIR) / (std::string(c.name) + ".png"), actual);
    if (std::getenv("VELNORA_UPDATE_REFERENCES")) {
        Save(reference, actual);
        return;
    }
    std::ifstream in(reference, std::ios::binary);
    ASSERT_TRUE(in) << "no reference " << reference;
    const auto decoded = DecodePng(Bytes(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(decoded);
    // These must stop the test, because Compare indexes the reference by the screen's size.
    ASSERT_EQ(decoded->width, actual.width);
    ASSERT_EQ(decoded->height, actual.height);
    const Difference d = Compare(*decoded, actual);
    // The mean catches a slight shift of the whole picture, the share a small part that is plainly
    // wrong. At 360 by 640, fewer than 2304 of the 230400 pixels may be off.
    EXPECT_LT(d.mean, 3.0) << c.name;
    EXPECT_LT(d.share, 0.01) << c.name;
}

// Each script ends with frames or a wait, which gives the last tap time to show before the screen
// is read.
const Case kCases[] = {
    {"widget_gallery", kWidgetGalleryScene, "frames 3\ntap ButtonGallery\ntap InputField\ntype Hello\nframes 2\n"},
    {"language_gallery", kLanguageGalleryScene, "frames 2\n"},
    {"editor_dressed", "04.Game",
     "frames 3\ntap ButtonClose\nwait 0.6\ntap Img_Category5\ntap Button_2\ndrag 150,-370 to 0,-370\nwait 1.5\n"
     "tap Img_Category7\ntap Button_8\ntap Img_Category8\ntap Button_2\ntap Img_Category12\ntap Button_0\n"
     "tap Img_Category11\ntap Button_3\nwait 0.6\n"},
    {"info_popup", "04.Game", "frames 3\ntap ButtonClose\nwait 0.6\ntap GO_ButtonMenu\ntap ButtonInit\nwait 0.5\n"},
};
// The case name completes the test name, as in
// Scenes/PixelTest.SceneLooksLikeItsReference/info_popup, which lets one scene be run by filter.
INSTANTIATE_TEST_SUITE_P(Scenes, PixelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velnora
