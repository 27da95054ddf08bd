#pragma once
#include <optional>
#include <string>

namespace velnora {

// The device's clipboard, for texts only.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Puts the text on the clipboard; false when the device refused it.
    virtual bool SetText(const std::string& text) = 0;
    // The text on the clipboard; nothing when it holds none or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
};

}  // namespace velnora
