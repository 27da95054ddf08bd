/*
 * Passes focused controls and announcements to a speech voice while speaking is on. Focus looks up
 * the list last given to ShowControls, so that list must come first. Turning speaking on opens the
 * voice.
 */
#include "platform/sdl/spoken_reader.h"

namespace velnora::sdl {

void SpokenReader::ShowControls(std::span<const ReaderControl> controls) {
    controls_.assign(controls.begin(), controls.end());
}

// A focus on a control whose state changed (a switch turned on) is said again.
void SpokenReader::Focus(int index) {
    const std::string said =
        index >= 0 && index < static_cast<int>(controls_.size()) ? controls_[index].description : "";
    // Compares text, not index; an invalid index clears it, so returning speaks again.
    if (said == spokenFocus_) return;
    spokenFocus_ = said;
    if (!said.empty()) Say(said);
}

void SpokenReader::Announce(const std::string& text) {
    Say(text);
}

void SpokenReader::SetLanguage(const std::string& tag) {
    language_ = tag;
    if (voice_) voice_->SetLanguage(tag);
}

void SpokenReader::SetSpeaking(bool speaking) {
    speaking_ = speaking;
    if (!speaking_ || tried_) return;
    // Set before opening, so a failed attempt is not repeated.
    tried_ = true;
    voice_ = OpenSpeechVoice();
    if (voice_ && !language_.empty()) voice_->SetLanguage(language_);
}

void SpokenReader::Say(const std::string& text) {
    if (speaking_ && voice_) voice_->Say(text);
}

}  // namespace velnora::sdl
