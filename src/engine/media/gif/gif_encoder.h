#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velnora::gif {

struct EncoderOptions {
    int width = 0, height = 0;
    int quality = 15;  // the colour quantiser's sampling interval: 1 finest .. 30 coarsest
    int repeat = 1;    // written into the looping block; 0 loops for ever
    int threads = 2;   // worker threads; 0 starts none, and the owner runs Work()
    int capacity = 3;  // frames accepted but not yet encoded (the frame buffers held at once)
};

// Receives the file in order, piece by piece; false means the bytes could not be kept.
using Sink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// An animated GIF built while frames arrive. Each frame gets its own 256-colour palette; a pixel that
// looks as it did in the frame before is left transparent so the earlier one shows through, and only
// the rectangle that changed is stored. Frames are encoded on worker threads and written in order.
// Every call is safe from any thread; callbacks of the sink run on a worker (or in Work()).
class Encoder {
public:
    Encoder(EncoderOptions options, Sink sink);
    ~Encoder();  // stops the workers; an unfinished file stays unfinished
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // A frame of width x height pixels of `channels` bytes (3: RGB, 4: RGBA, alpha ignored), shown
    // for `delay` hundredths of a second. False when there is no room (the frame is dropped and the
    // caller keeps nothing), after Close, after a failure, or for pixels of the wrong size.
    bool TryAddFrame(std::vector<std::uint8_t>&& pixels, int channels, int delay);
    // The same, waiting for room (with no threads, it runs the work itself).
    bool AddFrame(std::vector<std::uint8_t>&& pixels, int channels, int delay);
    bool HasRoom() const;
    // Changes the delay of the latest frame, until the next frame arrives or Close.
    void SetLastDelay(int delay);
    // No more frames: the file ends after the last one.
    void Close();
    // Runs one piece of waiting work on the calling thread; false when there was none.
    bool Work();
    // Blocks until the file is complete or has failed (with no threads, it runs the work itself).
    void Wait();

    bool Finished() const;  // closed and fully written, or failed
    bool Failed() const;
    std::string Error() const;
    int FramesAdded() const;
    int FramesWritten() const;

private:
    struct Frame;
    void WorkerLoop();
    bool RunOne(std::unique_lock<std::mutex>& lock);
    void Encode(Frame& frame);
    bool Flushable() const;
    void Flush(std::unique_lock<std::mutex>& lock);
    bool Emit(const std::vector<std::uint8_t>& bytes);
    void Fail(std::string message);

    const EncoderOptions options_;
    Sink sink_;
    mutable std::mutex mutex_;
    std::condition_variable work_, progress_;
    std::deque<std::unique_ptr<Frame>> frames_;  // accepted and not yet written, in order
    std::shared_ptr<const std::vector<std::uint8_t>> lastPixels_;  // the latest frame's pixels, for the next
    int lastChannels_ = 3;
    int added_ = 0, written_ = 0, pending_ = 0;
    bool closed_ = false, writing_ = false, headerDone_ = false, trailerDone_ = false, failed_ = false,
         stopping_ = false;
    std::string error_;
    std::vector<std::thread> workers_;
};

}  // namespace velnora::gif
