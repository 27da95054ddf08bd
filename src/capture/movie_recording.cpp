#include "capture/movie_recording.h"

#include <algorithm>
#include <cmath>

#include "capture/qr_stamp.h"
#include "engine/engine.h"
#include "engine/media/gif/gif_encoder.h"

namespace velnora {

std::string ProgressText(double progress) {
    // 0.07 x 100 is 7.000000000000001 in binary floating point: a hair above a whole number is that number.
    const double percent = std::clamp(progress, 0.0, 1.0) * 100;
    // Rounded up: 0.071 shows as 8 %, while 0.07 stays at 7 %.
    return std::to_string(static_cast<int>(std::ceil(percent - 1e-9))) + " %";
}

MovieRecorder::MovieRecorder(Engine& engine, MovieSettings settings) : engine_(engine), settings_(settings) {
    // A duration of 3 at 10 frames a second gives 30 slots, numbered 0 to 29; a very short one
    // still gets one.
    frames_ = std::max(1, static_cast<int>(std::lround(settings_.duration * settings_.fps)));
    encoder_ = std::make_unique<gif::Encoder>(
        gif::EncoderOptions{settings_.width, settings_.height, settings_.quality, settings_.loop, settings_.workers,
                            std::max(1, settings_.ring)},
        [this](const std::uint8_t* data, std::size_t size) {
            // Collects the encoder's output; TakeFile gives it out only once Poll has reached
            // Saved.
            file_.insert(file_.end(), data, data + size);
            return true;
        });
    // About the size a recording of the game comes to, so the file grows without copies.
    file_.reserve(static_cast<std::size_t>(settings_.width) * settings_.height * frames_ / 16);
}

MovieRecorder::~MovieRecorder() = default;

void MovieRecorder::Start(std::vector<const GameObject*> without, std::optional<std::string> stamp) {
    without_ = std::move(without);
    stamp_ = std::move(stamp);
}

bool MovieRecorder::Step(double seconds) {
    if (state_ != State::Recording) return true;
    if (settings_.encodeInSteps) encoder_->Work();
    elapsed_ += seconds;
    // Summed steps can land a hair below a slot's edge: 2.9999999 still counts as slot 3.
    const int slot = static_cast<int>(std::floor(elapsed_ * settings_.fps + 1e-6));
    if (slot >= frames_) return true;
    if (slot >= nextSlot_) {
        // Moved on before the capture, so a slot whose picture is dropped is not tried again.
        nextSlot_ = slot + 1;
        Capture(slot);
    }
    return false;
}

void MovieRecorder::Capture(int slot) {
    // With every buffer busy the frame is not even read back: the one before stays up longer.
    if (capturing_ || !encoder_->HasRoom()) {
        ++dropped_;
        return;
    }
    capturing_ = true;
    std::weak_ptr<MovieRecorder> self = weak_from_this();
    engine_.CaptureFrame(without_, [self, slot](ImageRgb picture) {
        if (auto recorder = self.lock()) recorder->Accept(slot, std::move(picture));
    });
}

void MovieRecorder::Accept(int slot, ImageRgb picture) {
    capturing_ = false;
    if (state_ != State::Recording) return;
    if (stamp_) StampQr(picture, *stamp_);
    std::vector<std::uint8_t> pixels = std::move(picture.pixels);
    const int frameDelay = 100 / settings_.fps;
    if (lastSlot_ >= 0) encoder_->SetLastDelay((slot - lastSlot_) * frameDelay);
    if (encoder_->TryAddFrame(std::move(pixels), 3, frameDelay)) lastSlot_ = slot;
    else ++dropped_;
}

void MovieRecorder::Stop() {
    if (state_ != State::Recording) return;
    // The last frame fills the remaining time: with 30 slots and the last picture in slot 27, it
    // stays for three slots.
    if (lastSlot_ >= 0) encoder_->SetLastDelay((frames_ - lastSlot_) * (100 / settings_.fps));
    encoder_->Close();
    state_ = State::Saving;
}

MovieRecorder::State MovieRecorder::Poll() {
    if (state_ != State::Saving) return state_;
    // When encoding in steps, the work left after Stop is done here, so the caller has to keep
    // polling.
    if (settings_.encodeInSteps) encoder_->Work();
    if (encoder_->Finished())
        state_ = !encoder_->Failed() && encoder_->FramesWritten() > 0 ? State::Saved : State::Failed;
    return state_;
}

// Moves the file out instead of copying it, so it is to be taken once.
Bytes MovieRecorder::TakeFile() { return state_ == State::Saved ? std::move(file_) : Bytes{}; }

double MovieRecorder::Progress() const {
    if (state_ == State::Saved) return 1;
    // While recording, the frames still to come count too: the figure moves through the four seconds
    // as frames are written, and never goes back when the recording ends with fewer (some dropped).
    const int expected = state_ == State::Recording ? frames_ : encoder_->FramesAdded();
    return expected == 0 ? 0 : static_cast<double>(encoder_->FramesWritten()) / expected;
}

}  // namespace velnora
