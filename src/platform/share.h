#pragma once
#include <string>

namespace velnora {

// The device's share sheet.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // Offers the JPG file at `imagePath` (a file the game wrote into its data folder) together with
    // `text`. False when nothing was offered.
    virtual bool ShareImage(const std::string& imagePath, const std::string& text) = 0;
};

}  // namespace velnora
