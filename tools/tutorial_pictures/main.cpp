// velnora-tutorial-pictures: makes the tutorial's eleven pictures from the game itself. Each page has a
// script in content/tutorial (T1.txt to T11.txt) whose first line names the part of the screen to show:
//     # show CX CY W H        (canvas units: centre origin, y up; W:H as the picture's 13:5)
// The script runs on the desktop backend's software renderer without a display; the part is cut out,
// scaled to the picture's size and framed, and the eleven pictures are written as one texture with its
// resource index ("Tutorial/T1" to "Tutorial/T11").
//     velnora-tutorial-pictures ASSETS_DIR SCRIPTS_DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_install.h"
#include "engine/engine.h"
#include "engine/png.h"
#include "engine/script.h"
#include "platform/memory/memory_preferences.h"
#include "platform/sdl/rgba_compositing.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using namespace velnora;

constexpr int kPages = 11;
constexpr int kWidth = 520, kHeight = 200;  // the tutorial popup's picture box
constexpr int kColumns = 2;
// In pixels of the finished picture, since the frame is drawn after scaling.
constexpr int kRadius = 22, kEdge = 4;
constexpr std::uint8_t kEdgeColour[3] = {0xb2, 0x3a, 0x6e};  // the UI's berry

// The part of the screen to cut out, in canvas units: its centre, then its full width and height.
struct Shown {
    float cx = 0, cy = 0, w = 0, h = 0;
};

// Hands back the whole text, first line included, and the rectangle read from that line. False
// means the file did not open, a number is missing or the second word is not "show"; the outputs
// may then be partly filled.
bool ReadScript(const std::string& path, std::string* script, Shown* shown) {
    std::ifstream in(path);
    if (!in) return false;
    *script = std::string(std::istreambuf_iterator<char>(in), {});
    // Without a line break find() gives npos, and substr then takes the whole text as the first
    // line.
    std::istringstream first(script->substr(0, script->find('\n')));
    std::string hash, word;
    return static_cast<bool>(first >> hash >> word >> shown->cx >> shown->cy >> shown->w >> shown->h) && word == "show";
}

// Turns the canvas rectangle into screen pixels and copies it, adding an alpha channel. One scale,
// taken from the width, serves both axes.
ImageRgba Cut(const ImageRgb& screen, const Shown& s) {
    const float scale = static_cast<float>(screen.width) / kCanvasWidth;
    const int x0 = static_cast<int>(std::lround((s.cx - s.w / 2 + kCanvasWidth / 2) * scale));
    // The canvas has y up and the image has y down, so the top row is the distance from the canvas
    // top to the part's upper edge, cy + h / 2.
    const int y0 = static_cast<int>(std::lround((kCanvasHeight / 2 - s.cy - s.h / 2) * scale));
    const int w = static_cast<int>(std::lround(s.w * scale)), h = static_cast<int>(std::lround(s.h * scale));
    // Filled with 255 so the picture is opaque; the loop below writes only the three colour bytes.
    ImageRgba out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Where the part reaches past the screen, the nearest border pixel is repeated instead
            // of reading outside the buffer.
            const int sx = std::clamp(x0 + x, 0, screen.width - 1), sy = std::clamp(y0 + y, 0, screen.height - 1);
            for (int k = 0; k < 3; ++k)
                out.pixels[(static_cast<std::size_t>(y) * w + x) * 4 + k] =
                    screen.pixels[(static_cast<std::size_t>(sy) * screen.width + sx) * 3 + k];
        }
    return out;
}

// Rounded corners and a berry edge, as the game's panels have.
void Frame(ImageRgba& picture) {
    const int w = picture.width, h = picture.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the rounded rectangle's edge, inwards positive.
            const float qx = std::max(0.0f, std::abs(x + 0.5f - w / 2.0f) - (w / 2.0f - kRadius));
            // Along a straight side one of qx and qy is zero, so the distance is measured straight
            // to that side; in a corner both count and hypot makes the arc. The leftmost pixel at
            // mid-height has qx = 259.5 - 238 = 21.5, so inside = 0.5.
            const float qy = std::max(0.0f, std::abs(y + 0.5f - h / 2.0f) - (h / 2.0f - kRadius));
            const float inside = kRadius - std::hypot(qx, qy);
            std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            // Both ramps are one pixel wide, which smooths the outline. On a straight side the
            // pixel centres at 0.5 to 3.5 get the full edge colour and the one at 4.5 gets none:
            // four pixels, as kEdge says.
            const float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            const float edge = std::clamp(kEdge + 0.5f - inside, 0.0f, 1.0f);
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - edge) + kEdgeColour[k] * edge));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
        }
}

// One backend and one engine for every page: each page opens a fresh editor scene and runs its script.
class Camera {
public:
    // Must succeed before Shoot is called, which uses the engine and backend made here. On failure
    // it returns false with the reason in error.
    bool Open(const std::string& assets, std::string* error) {
        SdlOptions options;
        options.assetsDir = assets;
        options.dataDir = (std::filesystem::temp_directory_path() / "velnora-tutorial-pictures").string();
        options.softwareRenderer = true;
        options.hiddenWindow = true;
        options.windowWidth = 720;
        options.windowHeight = 1280;
        options.density = 1;
        options.videoDriver = "offscreen";
        options.audioDriver = "dummy";
        options.systemLanguage = "en";
        backend_ = SdlBackend::Create(options, error);
        if (!backend_) return false;
        prefs_.SetBool("Tutorial", false);  // the pages show the editor without the first-start tutorial over it
        backend_->SetPreferences(&prefs_);
        engine_ = std::make_unique<Engine>(backend_->GetPlatform());
        if (const auto loaded = engine_->GetResources().LoadIndex(); !loaded.Ok()) {
            *error = loaded.error;
            return false;
        }
        InstallGame(*engine_, {});
        return true;
    }

    // Runs one page's script to its end and reads the screen back. The screen is written only on
    // success; a script error is returned through error.
    bool Shoot(const std::string& script, ImageRgb* screen, std::string* error) {
        // The engine is shared between pages, so a time scale changed by one script could
        // otherwise carry into the next.
        engine_->GetTime().timeScale = 1;
        // The game is started once; later pages only load the scene again on the running engine.
        if (first_) StartGame(*engine_, "04.Game");
        else engine_->LoadScene("04.Game");
        first_ = false;
        // Three frames without input run before the script's first events.
        for (int i = 0; i < 3; ++i) engine_->Step(1.0 / 60, {});
        ScriptRunner runner(*engine_, script);
        // Bounds a script at 4000 frames, about 67 seconds of game time at 60 steps a second.
        for (int frame = 0; frame < 4000 && runner.GetStatus() == ScriptRunner::Status::Running; ++frame) {
            const auto events = runner.Next();
            // Next() can itself end the script, so the status is tested again before its events
            // are stepped.
            if (runner.GetStatus() != ScriptRunner::Status::Running) break;
            engine_->Step(1.0 / 60, events);
            runner.AfterStep();
        }
        if (!runner.Error().empty()) {
            *error = runner.Error();
            return false;
        }
        *screen = backend_->GetPlatform().renderer->ReadScreen();
        return true;
    }

private:
    std::unique_ptr<SdlBackend> backend_;
    MemoryPreferences prefs_;
    // Declared after the backend, so it is destroyed first, while the platform it was built on
    // still exists.
    std::unique_ptr<Engine> engine_;
    bool first_ = true;
};

}  // namespace

// Returns 2 for wrong usage and 1 when setup or a page fails. Both output files are written after
// the last page, so a failing page leaves the earlier ones untouched.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velnora-tutorial-pictures ASSETS_DIR SCRIPTS_DIR\n");
        return 2;
    }
    const std::string assets = argv[1], scripts = argv[2];
    // Rounds up: (11 + 2 - 1) / 2 = 6 rows, which makes a sheet of 1040 by 1200 pixels.
    const int rows = (kPages + kColumns - 1) / kColumns;
    // Zero bytes are transparent, so the twelfth cell, which has no page, stays empty.
    ImageRgba sheet{kColumns * kWidth, rows * kHeight,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(kColumns) * kWidth * rows * kHeight * 4, 0)};
    std::string index = "{";
    Camera camera;
    if (std::string error; !camera.Open(assets, &error)) {
        std::fprintf(stderr, "velnora-tutorial-pictures: %s\n", error.c_str());
        return 1;
    }
    for (int page = 1; page <= kPages; ++page) {
        const std::string path = scripts + "/T" + std::to_string(page) + ".txt";
        std::string script, error;
        Shown shown;
        if (!ReadScript(path, &script, &shown)) {
            std::fprintf(stderr, "%s: cannot be read, or its first line is not \"# show CX CY W H\"\n", path.c_str());
            return 1;
        }
        ImageRgb screen;
        if (!camera.Shoot(script, &screen, &error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        // Scaled before framing, so the corners and edge have the same size on pages that show
        // parts of different sizes.
        ImageRgba picture = sdl::ResizeByArea(Cut(screen, shown), kWidth, kHeight);
        Frame(picture);
        // Cells fill row by row: page 4 gives 3 % 2 = 1 and 3 / 2 = 1, so it starts at x 520, y
        // 200.
        const int x0 = ((page - 1) % kColumns) * kWidth, y0 = ((page - 1) / kColumns) * kHeight;
        // Copied a row at a time, 520 * 4 = 2080 bytes, because a sheet row is wider than a
        // picture row.
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&picture.pixels[static_cast<std::size_t>(y) * kWidth * 4], kWidth * 4,
                        &sheet.pixels[(static_cast<std::size_t>(y0 + y) * sheet.width + x0) * 4]);
        // The rect uses the same x0 and y0 as the copy above, so index and texture agree. The
        // comma goes before later entries because JSON allows none after the last.
        index += std::string(page > 1 ? "," : "") + "\n  \"Tutorial/T" + std::to_string(page) +
                 "\": {\"type\": \"sprite\", \"name\": \"T" + std::to_string(page) +
                 "\", \"texture\": \"tex/Tutorial\", \"rect\": [" + std::to_string(x0) + ", " + std::to_string(y0) +
                 ", " + std::to_string(kWidth) + ", " + std::to_string(kHeight) + "]}";
    }
    index += "\n}\n";
    const Bytes png = EncodePng(sheet);
    // The tex and index directories must already exist under the assets, as ofstream creates files
    // but not directories.
    std::ofstream(assets + "/tex/Tutorial.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                       static_cast<std::streamsize>(png.size()));
    std::ofstream(assets + "/index/tutorial.json") << index;
    return 0;
}
