#pragma once
#include <memory>
#include <string>

namespace velnora::sdl {

// A voice of the desktop's speech service.
class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;
    // Says the text, cutting short whatever it was saying.
    virtual void Say(const std::string& text) = 0;
    virtual void SetLanguage(const std::string& tag) = 0;
};

// Speech Dispatcher's voice; null (and the reason logged) where the service cannot be reached or this
// build has no Speech Dispatcher.
std::unique_ptr<SpeechVoice> OpenSpeechVoice();
// The desktop's own setting asks for a screen reader.
bool DesktopWantsScreenReader();

}  // namespace velnora::sdl
