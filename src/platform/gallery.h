#pragma once
#include <string>

#include "platform/files.h"

namespace velnora {

// The device's answer about access to its media gallery, with the values the device uses.
enum class MediaPermission { Denied = 0, Granted = 1, Ask = 2, Limited = 3 };

enum class MediaKind { Image, Movie };

// Where the device's gallery finds pictures and movies.
class IMediaGallery {
public:
    virtual ~IMediaGallery() = default;
    // The current permission to store media. `addOnly` asks only for adding files (the form a
    // device offers that keeps reading the library separate).
    virtual MediaPermission CheckPermission(bool addOnly) = 0;
    // Asks the player for the permission; a later check reads the answer.
    virtual void RequestPermission(bool addOnly) = 0;
    // Stores `data` as `folder` + "/" + `fileName` + `extension`, written to a temporary name and
    // renamed into place; an existing file of that name is replaced. False when the file is not
    // there afterwards.
    virtual bool Save(const Bytes& data, const std::string& folder, const std::string& fileName,
                      const std::string& extension, MediaKind kind) = 0;
    // The media-scanner step: announces a file written into a gallery folder by its address
    // ("file://" + path). False when the announcement could not be made.
    // The same, written a part at a time (platform/file_writer.h); where the gallery stores only whole
    // files, the parts are gathered first.
    virtual std::unique_ptr<IFileWriter> SaveInParts(const std::string& folder, const std::string& fileName,
                                                     const std::string& extension, MediaKind kind) {
        return std::make_unique<GatheringFileWriter>(
            [this, folder, fileName, extension, kind](const Bytes& data) { return Save(data, folder, fileName, extension, kind); });
    }
    virtual bool ScanFile(const std::string& uri) = 0;
};

}  // namespace velnora
