// velnora-first-reads: lists the assets the browser page fetches first, from what the game itself reads.
// The script (first_view.txt) plays the intro, the main menu and the editor's first view on the headless
// backend; every asset it reads is listed once, in the order first read: what is read until the main
// menu shows in FIRST_LIST (fetched before the game starts), the rest in SOON_LIST (fetched once the game
// shows, while the player is on the menu):
//     velnora-first-reads ASSETS_DIR SCRIPT FIRST_LIST SOON_LIST
// Textures are named at 1x (the page takes the 2x file on a screen of density 2). Every index and data
// file is listed, read or not: the game takes a data file it cannot read for one that does not exist,
// so none may be on its way when read. Sounds and music are left out: the page fetches them when the
// game asks for them (music after the first touch).
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/game_install.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace velnora;

// The backend's files, with every asset read written down.
class RecordingFiles final : public IFileSystem {
  public:
    explicit RecordingFiles(IFileSystem& files) : files_(files) {}
    std::optional<Bytes> ReadAsset(const std::string& path) const override {
        if (seen_.insert(path).second) read.push_back(path);
        return files_.ReadAsset(path);
    }
    bool AssetExists(const std::string& path) const override { return files_.AssetExists(path); }
    std::vector<std::string> ListAssets(const std::string& folder) const override {
        return files_.ListAssets(folder);
    }
    std::string DataDir() const override { return files_.DataDir(); }
    std::optional<Bytes> ReadFile(const std::string& path) const override { return files_.ReadFile(path); }
    bool WriteFileAtomic(const std::string& path, const Bytes& data) override {
        return files_.WriteFileAtomic(path, data);
    }
    bool Exists(const std::string& path) const override { return files_.Exists(path); }
    bool MakeDirs(const std::string& path) override { return files_.MakeDirs(path); }
    mutable std::vector<std::string> read;

  private:
    IFileSystem& files_;
    mutable std::set<std::string> seen_;
};

std::string AtOneX(const std::string& path) {
    const std::string high = "@2x.png";
    if (path.size() > high.size() && path.compare(path.size() - high.size(), high.size(), high) == 0)
        return path.substr(0, path.size() - high.size()) + ".png";
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: velnora-first-reads ASSETS_DIR SCRIPT FIRST_LIST SOON_LIST\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    const std::string script(std::istreambuf_iterator<char>(in), {});
    if (script.empty()) {
        std::cerr << "velnora-first-reads: no script in " << argv[2] << "\n";
        return 2;
    }
    HeadlessBackend backend(argv[1]);
    RecordingFiles files(backend.files);
    Platform platform = backend.GetPlatform();
    platform.files = &files;
    Engine engine(platform);
    engine.Background().SetStepped(true);
    if (Status loaded = engine.GetResources().LoadIndex(); !loaded.Ok()) {
        std::cerr << "velnora-first-reads: " << loaded.error << "\n";
        return 1;
    }
    InstallGame(engine, {});
    StartGame(engine, "01.Intro");
    ScriptRunner runner(engine, script);
    std::size_t atMenu = 0;  // how many assets had been read when the menu showed
    while (runner.GetStatus() == ScriptRunner::Status::Running) {
        const auto events = runner.Next();
        if (runner.GetStatus() != ScriptRunner::Status::Running) break;
        engine.Step(HeadlessBackend::kFrameSeconds, events);
        runner.AfterStep();
        if (!atMenu && engine.ActiveScene() && engine.ActiveScene()->Name() == "02.Main")
            atMenu = files.read.size();
    }
    if (runner.GetStatus() == ScriptRunner::Status::Failed) {
        std::cerr << "velnora-first-reads: " << runner.Error() << "\n";
        return 1;
    }
    std::ofstream first(argv[3]), soon(argv[4]);
    first << "# What the intro and the main menu read (velnora-first-reads).\nindex/\ndata/\n";
    soon << "# What the editor's first view reads besides (velnora-first-reads).\n";
    std::set<std::string> listed;
    for (std::size_t i = 0; i < files.read.size(); ++i) {
        const std::string name = AtOneX(files.read[i]);
        const bool folderListed = name.rfind("index/", 0) == 0 || name.rfind("data/", 0) == 0;
        if (folderListed || name.rfind("audio/", 0) == 0 || !listed.insert(name).second) continue;
        (i < atMenu || !atMenu ? first : soon) << name << "\n";
    }
    return first && soon ? 0 : 1;
}
