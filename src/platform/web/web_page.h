#pragma once
#include <string>

#include "platform/clipboard.h"
#include "platform/page.h"

namespace velnora::web {

// The page the game runs in: its address's outfit code, its link to an outfit, the browser's file
// chooser for pictures, and its offer to be added to the home screen.
class WebPage final : public IPage {
  public:
    std::string TakeLinkCode() override;
    std::string CodeLink(const std::string& code) const override;
    void ChoosePicture() override;
    void OutfitSaved() override;
    bool StorePersistent() const override;
};

// The asynchronous Clipboard API: a copy is Waiting until the browser's promise settles. The page reads
// the clipboard only after asking the player, so GetText never answers at once.
class WebClipboard final : public IClipboard {
  public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override { return std::nullopt; }
    ClipboardAnswer CopyAnswer() const override;
    bool Readable() const override { return false; }
};

}  // namespace velnora::web
