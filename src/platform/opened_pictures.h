#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace velnora {

// A picture the player gave the game from outside it: a file dropped on the window, or named at start.
struct OpenedPicture {
    std::string name;  // for messages: the file's name as the player gave it
    Bytes bytes;       // empty when the file could not be read
    // The text of a QR code the platform found in it already (a browser's own detector); nothing when
    // it found none or did not look.
    std::optional<std::string> qrText{};
    bool qrUnreadable = false;  // the platform had no way to look for a QR code in it
    // A backup on the disk is not read here: the restore reads it from this path a part at a time.
    std::string backupPath{};
};

// Where the game takes the pictures it was given; a backend gives them.
class IOpenedPictures {
  public:
    virtual ~IOpenedPictures() = default;
    // The pictures given since the last call, oldest first.
    virtual std::vector<OpenedPicture> TakeOpened() = 0;
};

// What every backend keeps them in until the game takes them.
class OpenedPictureQueue final : public IOpenedPictures {
  public:
    void Give(OpenedPicture picture) { waiting_.push_back(std::move(picture)); }
    std::vector<OpenedPicture> TakeOpened() override { return std::exchange(waiting_, {}); }

  private:
    std::vector<OpenedPicture> waiting_;
};

// The most of a file a backend reads as a picture or a backup: far over any picture the game makes,
// and over a backup of every slot at its fullest.
inline constexpr std::size_t kMaxOpenedPictureBytes = 256u << 20;

}  // namespace velnora
