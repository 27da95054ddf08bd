#pragma once
#include <string>

#include "platform/files.h"
#include "platform/opened_pictures.h"

namespace velnora {

// A file a player gives the game as a picture, read whole; empty when it cannot be read or is longer
// than kMaxOpenedPictureBytes.
Bytes ReadPictureFile(const std::string& path);
// What the game is given for a file the player opens on a desktop: a backup by its path only (it may be
// far larger than any picture), anything else read whole.
OpenedPicture OpenPictureFile(const std::string& path);

}  // namespace velnora
