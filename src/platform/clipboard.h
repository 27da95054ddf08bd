#pragma once
#include <optional>
#include <string>

namespace velnora {

// What became of the last text put on the clipboard.
enum class ClipboardAnswer { Copied, Refused, Waiting };

// The device's clipboard, for texts only.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Puts the text on the clipboard; false when the device refused it.
    virtual bool SetText(const std::string& text) = 0;
    // The text on the clipboard; nothing when it holds none or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
    // A clipboard that answers later (a browser's) is Waiting after a SetText that returned true, until
    // the device has said Copied or Refused.
    virtual ClipboardAnswer CopyAnswer() const { return ClipboardAnswer::Copied; }
    // Whether GetText can answer at once (a browser reads its clipboard only later, after asking).
    virtual bool Readable() const { return true; }
};

}  // namespace velnora
