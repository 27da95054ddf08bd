/*
 * Chooses, by platform kind and Android API level, where a capture goes and whether the gallery or
 * the plugin writes it. A caller asks Folder for the place, gives it to Store with the data, and
 * may pass the result to Announce.
 */
#include "capture/gallery_service.h"

#include <ctime>

#include "platform/platform.h"

namespace velnora {

namespace {
constexpr const char* kPictures = "Velnora/Pictures";
constexpr const char* kMovies = "Velnora/Movies";
constexpr const char* kAlbum = "Velnora";  // the photo album movies go into on iOS
}  // namespace

std::string TimeStamp(long long when) {
    const std::time_t seconds = static_cast<std::time_t>(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Fourteen digits and the closing null take 15 of the 16 characters. Names differ only by the
    // second, so 07:08:09 ends in "070809".
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

std::string ExternalStorageFolder(const std::string& sDataDir, const std::string& sFolder) {
    // "/storage/emulated/0/Android/data/x" with "Velnora/Movies" gives
    // "/storage/emulated/0/Velnora/Movies". Where "/Android" does not occur, the whole data folder
    // is kept.
    return sDataDir.substr(0, sDataDir.find("/Android")) + "/" + sFolder;
}

GalleryService::GalleryService(const Platform& platform, IDevicePlugin* plugin, int apiLevel)
    : platform_(platform), plugin_(plugin), apiLevel_(apiLevel) {}

// With no system service the kind is Headless, so Folder falls to its default, a folder inside the
// data folder.
PlatformKind GalleryService::Kind() const { return platform_.system ? platform_.system->Kind() : PlatformKind::Headless; }

bool GalleryService::Permitted() const {
    IMediaGallery* gallery = platform_.gallery;
    if (gallery && gallery->CheckPermission(Kind() == PlatformKind::Ios) == MediaPermission::Granted) return true;
    // The answer is not awaited: this call is false even if the player then agrees, and the action
    // has to be started again.
    if (gallery) gallery->RequestPermission(false);
    return false;
}

std::string GalleryService::Folder(MediaKind kind) const {
    IFileSystem* files = platform_.files;
    const std::string sDataDir = files ? files->DataDir() : "";
    const bool movie = kind == MediaKind::Movie;
    switch (Kind()) {
        case PlatformKind::Android: break;
        // The App Store build keeps a picture in the data folder and hands a movie to the album.
        case PlatformKind::Ios: return movie ? kAlbum : sDataDir;
        // Elsewhere the gallery is this folder of the data folder.
        default: return sDataDir + "/" + (movie ? kMovies : kPictures);
    }
    // An unknown level, 0, takes the folder route; level 29 gives "" because the plugin chooses
    // the place.
    if (StoresThroughPlugin(apiLevel_)) return "";
    const std::string sFolder = ExternalStorageFolder(sDataDir, movie ? kMovies : kPictures);
    if (movie && files) files->MakeDirs(sFolder);
    return sFolder;
}

GalleryService::Stored GalleryService::Store(const Bytes& data, const std::string& folder, const std::string& name,
                                             const std::string& extension, MediaKind kind) const {
    // DrawDollPicture returns empty bytes when it fails, and here that becomes No, which the
    // player is told of as a failure.
    if (data.empty()) return Stored::No;
    if (!StoresThroughPlugin(apiLevel_)) {
        IMediaGallery* gallery = platform_.gallery;
        return gallery && gallery->Save(data, folder, name, extension, kind) ? Stored::InFolder : Stored::No;
    }
    if (!plugin_) return Stored::No;
    // ByPlugin means handed over, not confirmed. `folder` and `kind` play no part on this route.
    plugin_->SaveImageAndroid(name + extension, data);
    return Stored::ByPlugin;
}

std::unique_ptr<IFileWriter> GalleryService::StoreInParts(const std::string& folder, const std::string& name,
                                                          const std::string& extension, MediaKind kind) const {
    if (!StoresThroughPlugin(apiLevel_))
        return platform_.gallery ? platform_.gallery->SaveInParts(folder, name, extension, kind) : nullptr;
    if (!plugin_) return nullptr;
    // The plugin takes a file whole, so the parts are gathered and then go through Store. The
    // lambda keeps `this`, so this service must live as long as the writer may call it.
    return std::make_unique<GatheringFileWriter>([this, name, extension, kind](const Bytes& data) {
        return Store(data, "", name, extension, kind) == Stored::ByPlugin;
    });
}

void GalleryService::Announce(Stored how, const std::string& path) const {
    // The scanner's answer does not matter: the file is in its folder either way.
    if (how == Stored::InFolder && Kind() == PlatformKind::Android) platform_.gallery->ScanFile("file://" + path);
}

}  // namespace velnora
