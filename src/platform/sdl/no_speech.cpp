/*
 * Answers the speech calls with nothing: opening a voice logs a warning and gives null, and no
 * screen reader is reported as wanted.
 */
#include "base/log.h"
#include "platform/sdl/speech_voice.h"

namespace velnora::sdl {

std::unique_ptr<SpeechVoice> OpenSpeechVoice() {
    LogWarning("speech: this build has no Speech Dispatcher (VELNORA_SPEECHD), nothing is read aloud");
    return nullptr;
}

bool DesktopWantsScreenReader() {
    return false;
}

}  // namespace velnora::sdl
