#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

class Engine;
class GameObject;
namespace gif {
class Encoder;
}

// What the game tells its movie recorder when the game scene starts.
struct MovieSettings {
    bool autoAspect = true;
    int width = 720, height = 1280;  // the canvas the game draws
    float duration = 4;              // seconds recorded
    int fps = 10;
    int loop = 1;      // the repeat count written into the file
    int quality = 15;  // the colour quantiser's sampling interval
    int workers = 2;   // encoding threads; 0 leaves the encoding to whoever calls the encoder's Work()
    bool encodeInSteps = false;  // without threads (the browser): one piece of encoding work a frame step
    int ring = 3;      // frame buffers waiting for a worker; a frame that finds none is dropped
};

// Records what the game draws as an animated GIF: frames are read back after drawing on the main
// thread and handed to encoding threads through a small ring; the file grows in memory. Every call is
// made on the main thread, and none waits for the encoding.
class MovieRecorder : public std::enable_shared_from_this<MovieRecorder> {
public:
    enum class State { Recording, Saving, Saved, Failed };  // Saved: the whole file is in memory

    MovieRecorder(Engine& engine, MovieSettings settings);
    ~MovieRecorder();

    // Starts recording with this step's frame; the objects given are never part of the picture. Every
    // frame is stamped with the QR code of `stamp` when there is one.
    void Start(std::vector<const GameObject*> without, std::optional<std::string> stamp = std::nullopt);
    // Once a step while recording, with the real seconds the step took: reads back the frame when one
    // is due. True once the whole duration has been recorded.
    bool Step(double seconds);
    // Ends the recording; the last frames are still encoded.
    void Stop();
    // Where the file stands, checked once a step; Progress is 0..1 of the frames written, out of all
    // the recording's frames while it records.
    State Poll();
    double Progress() const;
    // The finished GIF (once Saved), handed over.
    Bytes TakeFile();
    gif::Encoder& Encoder() { return *encoder_; }
    int FramesDropped() const { return dropped_; }

private:
    void Capture(int slot);
    void Accept(int slot, ImageRgb picture);

    Engine& engine_;
    const MovieSettings settings_;
    std::vector<const GameObject*> without_;
    std::optional<std::string> stamp_;
    std::unique_ptr<gif::Encoder> encoder_;
    Bytes file_;  // the GIF so far, appended by the encoder's writer
    double elapsed_ = 0;
    int frames_ = 0;       // slots in the whole recording
    int nextSlot_ = 0;     // the next slot not yet looked at
    int lastSlot_ = -1;    // the slot of the latest accepted frame
    int dropped_ = 0;
    bool capturing_ = false;
    State state_ = State::Recording;
};

// Txt_Progress for a saving progress of 0..1: the percentage rounded up, as digits, then " %".
std::string ProgressText(double progress);

}  // namespace velnora
