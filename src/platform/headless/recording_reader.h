#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/screen_reader.h"

namespace velnora {

// Keeps what a screen reader was told: the controls last shown, the focus, every announcement.
class RecordingReader : public IScreenReader {
  public:
    void ShowControls(std::span<const ReaderControl> controls) override {
        controls_.assign(controls.begin(), controls.end());
        ++shows;
    }
    void Focus(int index) override { focus_ = index; }
    void Announce(const std::string& text) override { announced.push_back(text); }
    void SetLanguage(const std::string& tag) override { language = tag; }
    void SetSpeaking(bool on) override { speaking = on; }
    bool SystemWantsReader() const override { return systemWants; }

    const std::vector<ReaderControl>& Controls() const { return controls_; }
    int FocusIndex() const { return focus_; }
    // What a reader says of the focused control; "" with no focus.
    std::string FocusDescription() const {
        return focus_ >= 0 && focus_ < static_cast<int>(controls_.size()) ? controls_[focus_].description
                                                                          : "";
    }
    std::vector<std::string> announced;
    std::string language;
    bool speaking = false;
    bool systemWants = false;  // set by a test: the system asks for a screen reader
    int shows = 0;             // how often the controls were shown

  private:
    std::vector<ReaderControl> controls_;
    int focus_ = -1;
};

}  // namespace velnora
