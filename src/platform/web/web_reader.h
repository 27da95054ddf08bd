#pragma once
#include <span>
#include <string>

#include "platform/screen_reader.h"

namespace velnora::web {

// The page's parallel controls: a real element for each control on screen, over the canvas, with its
// label, role and state, so the browser's own screen reader and keyboard reach them; and a live region
// for the announcements. Always on: the page needs no switch to be read.
class WebScreenReader : public IScreenReader {
  public:
    void ShowControls(std::span<const ReaderControl> controls) override;
    void Focus(int index) override;
    void Announce(const std::string& text) override;
    void SetLanguage(const std::string& tag) override;
    void SetSpeaking(bool) override {}
    bool SystemWantsReader() const override { return false; }
};

}  // namespace velnora::web
