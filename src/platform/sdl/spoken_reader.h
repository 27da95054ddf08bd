#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/screen_reader.h"
#include "platform/sdl/speech_voice.h"

namespace velnora::sdl {

// The desktop's screen reader: while speaking is on it says the focused control as it takes the focus
// and every announcement. The voice is opened when speaking is first turned on, so a player who never
// does costs the service nothing.
class SpokenReader : public IScreenReader {
  public:
    void ShowControls(std::span<const ReaderControl> controls) override;
    void Focus(int index) override;
    void Announce(const std::string& text) override;
    void SetLanguage(const std::string& tag) override;
    void SetSpeaking(bool speaking) override;
    bool SystemWantsReader() const override { return systemWants_; }

  private:
    void Say(const std::string& text);

    std::vector<ReaderControl> controls_;
    std::string language_;
    std::string spokenFocus_;  // the description last said for the focus
    std::unique_ptr<SpeechVoice> voice_;
    bool tried_ = false;
    bool speaking_ = false;
    bool systemWants_ = DesktopWantsScreenReader();
};

}  // namespace velnora::sdl
