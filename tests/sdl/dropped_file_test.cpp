// A file dropped on the window reaches the game through the platform, its bytes read, in the order
// the files were dropped. Runs without a display on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>

#include "platform/sdl/sdl_backend.h"
#include "temp_folder.h"

namespace velnora {
namespace {

void Drop(const std::string& path) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = static_cast<char*>(SDL_malloc(path.size() + 1));  // the backend frees it, as SDL's own
    std::memcpy(event.drop.file, path.c_str(), path.size() + 1);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(DroppedFileTest, ADroppedFileIsGivenToTheGameWithItsBytes) {
    const auto folder = FreshTestFolder();
    SdlOptions options;
    options.assetsDir = VELNORA_ASSETS_DIR;
    options.dataDir = (folder / "data").string();
    options.softwareRenderer = true;
    options.hiddenWindow = true;
    options.videoDriver = "offscreen";
    options.audioDriver = "dummy";
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    ASSERT_TRUE(backend) << error;
    const std::string picture = (folder / "doll.png").string(), missing = (folder / "gone.png").string();
    std::ofstream(picture, std::ios::binary) << "\x89PNG bytes";
    Drop(picture);
    Drop(missing);
    std::vector<InputEvent> events;
    backend->PumpEvents(events);
    EXPECT_TRUE(events.empty());  // a drop is no touch
    IOpenedPictures* opened = backend->GetPlatform().openedPictures;
    ASSERT_NE(opened, nullptr);
    const std::vector<OpenedPicture> given = opened->TakeOpened();
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].name, picture);
    EXPECT_EQ(std::string(given[0].bytes.begin(), given[0].bytes.end()), "\x89PNG bytes");
    EXPECT_EQ(given[1].name, missing);
    EXPECT_TRUE(given[1].bytes.empty());  // the game says the picture carries nothing
    EXPECT_TRUE(opened->TakeOpened().empty());
}

}  // namespace
}  // namespace velnora
