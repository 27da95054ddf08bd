/*
 * Wires the headless services into one Platform of plain pointers to this object's own members;
 * the two Play calls then script those members, or fill one more slot, to act as another device.
 */
#include "platform/headless/headless_backend.h"

#include "platform/memory/memory_preferences.h"

namespace velnora {

HeadlessBackend::HeadlessBackend(std::string assetsDir, std::unique_ptr<IPreferences> preferences)
    : files(std::move(assetsDir)),
      preferences_(preferences ? std::move(preferences) : std::make_unique<MemoryPreferences>()) {
    // The slots hold addresses of members, so the Platform must not be used after this object is
    // gone.
    platform_.renderer = &renderer;
    platform_.text = &text;
    platform_.textInput = &textInput;
    platform_.audio = &audio;
    platform_.files = &files;
    platform_.preferences = preferences_.get();
    platform_.system = &system;
    platform_.adverts = &adverts;
    platform_.gallery = &gallery;
    platform_.share = &share;
    platform_.clipboard = &clipboard;
    platform_.device = &device;
    platform_.openedPictures = &opened;
}

void HeadlessBackend::PlayAndroid(std::optional<std::string> apiAnswer) {
    system.kind = PlatformKind::Android;
    // Only the folder's name changes; files already in memory keep their old paths.
    files.dataDir = "/storage/emulated/0/Android/data/com.velnora.game/files";
    device.present = true;
    device.apiAnswer = std::move(apiAnswer);
}

void HeadlessBackend::PlayInPage() {
    system.kind = PlatformKind::Browser;
    platform_.page = &page;
}

}  // namespace velnora
