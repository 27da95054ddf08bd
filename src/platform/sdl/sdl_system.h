#pragma once
#include <string>

#include "platform/clipboard.h"
#include "platform/system.h"

namespace velnora::sdl {

// The language of the user's locale (or the override), and requests to the desktop.
class SdlSystem final : public ISystem {
  public:
    explicit SdlSystem(std::string languageOverride) : languageOverride_(std::move(languageOverride)) {}

    std::string SystemLanguage() const override;
    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    bool OpenUrl(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

  private:
    std::string languageOverride_;
    bool quitRequested_ = false;
};

// Only web and mail addresses are handed to the desktop: an address is never a file, a command-line
// option for the opener, or anything with control characters.
bool IsOpenableUrl(const std::string& url);

// The desktop's clipboard through SDL.
class SdlClipboard final : public IClipboard {
  public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;
};

}  // namespace velnora::sdl
