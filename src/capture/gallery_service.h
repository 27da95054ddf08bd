#pragma once
#include <string>

#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/system.h"

namespace velnora {

class IDevicePlugin;
struct Platform;

// Local time as "yyyyMMddHHmmss", the name of a picture or movie file.
std::string TimeStamp(long long when);

// An Android device's folder on the external storage root: the data folder cut before its first
// "/Android", then "/" and `sFolder`.
std::string ExternalStorageFolder(const std::string& sDataDir, const std::string& sFolder);

// Where a picture or movie the game makes goes on this device, and through whom: the device's gallery
// writes it into a folder, or on an Android device above API level 28 the game's plugin puts it into
// the shared collection. A view of the platform's services, made for each step that needs it.
class GalleryService {
public:
    // How a file was stored; the media scanner hears only of a file written into a folder.
    enum class Stored { No, InFolder, ByPlugin };

    // `plugin` is the plugin object, null where there is none; `apiLevel` the device's Android API
    // level, 0 while unknown and off Android.
    GalleryService(const Platform& platform, IDevicePlugin* plugin, int apiLevel);

    // The permission to store media, checked in the add-only form on iOS. Any answer but Granted asks
    // the player again, in the full form, and is false.
    bool Permitted() const;
    // The folder a picture or movie goes into; "" when the plugin stores it. A movie's folder on an
    // Android device is made here.
    std::string Folder(MediaKind kind) const;
    // Writes `folder`/`name``extension` through the gallery, or hands `name``extension` to the plugin,
    // which stores it on its own and reports nothing back. Empty data is never stored.
    Stored Store(const Bytes& data, const std::string& folder, const std::string& name, const std::string& extension,
                 MediaKind kind) const;
    // The same, a part at a time (platform/file_writer.h); null when there is nowhere to store it.
    std::unique_ptr<IFileWriter> StoreInParts(const std::string& folder, const std::string& name,
                                              const std::string& extension, MediaKind kind) const;
    // The media-scanner step for a file written into a folder on an Android device.
    void Announce(Stored how, const std::string& path) const;

private:
    PlatformKind Kind() const;

    const Platform& platform_;
    IDevicePlugin* plugin_;
    int apiLevel_;
};

}  // namespace velnora
