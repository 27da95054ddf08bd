#pragma once
#include <string>

#include "platform/files.h"

namespace velnora {

// A file a player gives the game as a picture, read whole; empty when it cannot be read or is longer
// than kMaxOpenedPictureBytes.
Bytes ReadPictureFile(const std::string& path);

}  // namespace velnora
