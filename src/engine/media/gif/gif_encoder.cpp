/*
 * Encodes frames into an animated GIF and passes the bytes to a sink in frame order. TryAddFrame
 * queues pixels, RunOne claims a frame and encodes it, and Flush writes finished frames from the
 * front of the queue. These steps run on worker threads, or inside the caller's Work, AddFrame and
 * Wait when there are none. mutex_ guards the queue, counters and flags, but is released during
 * encoding and sink calls. A complete file needs Close, then Wait or repeated Work until Finished.
 */
#include "engine/media/gif/gif_encoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/media/gif/lzw.h"
#include "engine/media/gif/neuquant.h"

namespace velnora::gif {

struct Encoder::Frame {
    int index = 0;
    int delay = 0;
    int channels = 3;
    // Shared because the same buffer is also the previous picture of the next frame; it is freed
    // when the last holder lets go.
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    std::shared_ptr<const std::vector<std::uint8_t>> previous;  // the frame shown before, if any
    int previousChannels = 3;
    // Set under the lock: taken claims the frame for one thread, encoded says image and
    // transparent are ready to be read.
    bool taken = false, encoded = false;
    std::vector<std::uint8_t> image;  // image descriptor, colour table and picture data
    int transparent = -1;             // index of the see-through entry, or -1
};

namespace {

constexpr int kRefineRounds = 3;

// Low byte first, as GIF stores its numbers: 640 is 0x0280 and goes out as 80 02.
void Put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

// Compares three bytes only, so a fourth channel is ignored and frames with 3 and 4 channels can
// be compared with each other.
bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// Frees one entry of a learnt palette by merging the two closest colours: the freed index, and the
// entry that stands in for it.
std::pair<int, int> FreeOneEntry(const Palette& palette) {
    int best = 0x7fffffff, drop = 255, keep = 254;
    for (int i = 0; i < 256; ++i) {
        for (int j = i + 1; j < 256; ++j) {
            int d = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = palette.rgb[i * 3 + c] - palette.rgb[j * 3 + c];
                d += diff * diff;
            }
            // The strict comparison keeps the first of equally close pairs, and j is above i, so
            // the higher index is freed. Two identical entries have distance 0 and lose nothing by
            // merging.
            if (d < best) best = d, keep = i, drop = j;
        }
    }
    return {drop, keep};
}

}  // namespace

Encoder::Encoder(EncoderOptions options, Sink sink) : options_(options), sink_(std::move(sink)) {
    // GIF stores sizes in 16 bits. A bad size does not throw: the encoder starts out failed, and
    // later calls to add frames return false.
    if (options_.width <= 0 || options_.height <= 0 || options_.width > 65535 || options_.height > 65535)
        Fail("the picture size must be 1 to 65535 pixels each way");
    // With no threads nothing runs in the background, and the caller has to drive the work.
    for (int i = 0; i < options_.threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

Encoder::~Encoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker cannot check the flag, miss the notification and
        // then sleep. Workers finish the step they are in, but frames still queued are dropped, so
        // destruction does not complete a file.
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& t : workers_) t.join();
}

bool Encoder::HasRoom() const {
    std::lock_guard lock(mutex_);
    // pending_ counts frames not yet encoded; encoded ones waiting to be written take no room. A
    // capacity of 0 or less still admits one frame.
    return !closed_ && !failed_ && pending_ < std::max(1, options_.capacity);
}

bool Encoder::TryAddFrame(std::vector<std::uint8_t>&& pixels, int channels, int delay) {
    {
        std::lock_guard lock(mutex_);
        // Room is checked again here because another thread may have used it since HasRoom. A
        // refused call has not moved from pixels, so the caller can offer the same buffer again.
        if (closed_ || failed_ || pending_ >= std::max(1, options_.capacity)) return false;
        const std::size_t expected =
            static_cast<std::size_t>(options_.width) * static_cast<std::size_t>(options_.height) * channels;
        if ((channels != 3 && channels != 4) || pixels.size() != expected) {
            error_ = "frame " + std::to_string(added_ + 1) + " is not " + std::to_string(options_.width) + " x " +
                     std::to_string(options_.height) + " pixels";
            // A frame of the wrong size fails the whole encoder for good, not just this call.
            failed_ = true;
            progress_.notify_all();
            return false;
        }
        auto frame = std::make_unique<Frame>();
        frame->index = added_++;
        frame->delay = std::clamp(delay, 0, 65535);
        frame->channels = channels;
        frame->pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
        // Frames are compared with the source pixels of the frame before, not with its encoded
        // result, so neighbours can be encoded in parallel and finish in any order.
        frame->previous = lastPixels_;
        frame->previousChannels = lastChannels_;
        lastPixels_ = frame->pixels;
        lastChannels_ = channels;
        frames_.push_back(std::move(frame));
        ++pending_;
    }
    // One worker is enough: it repeats RunOne until nothing is left, so it can write an earlier
    // frame whose delay just became final and then encode this one.
    work_.notify_one();
    return true;
}

bool Encoder::AddFrame(std::vector<std::uint8_t>&& pixels, int channels, int delay) {
    std::unique_lock lock(mutex_);
    while (!closed_ && !failed_ && pending_ >= std::max(1, options_.capacity)) {
        if (workers_.empty()) {
            // Without workers the calling thread makes room itself by encoding.
            if (!RunOne(lock)) break;
        } else {
            progress_.wait(lock);
        }
    }
    // TryAddFrame locks the same mutex, which is not recursive. It can still return false if the
    // encoder closed or failed, or if another caller took the room.
    lock.unlock();
    return TryAddFrame(std::move(pixels), channels, delay);
}

void Encoder::SetLastDelay(int delay) {
    std::lock_guard lock(mutex_);
    // The newest frame stays queued until another is added or the encoder is closed, so its delay
    // can change even while its pixels are being encoded. After Close the call does nothing.
    if (!closed_ && !frames_.empty() && frames_.back()->index == added_ - 1)
        frames_.back()->delay = std::clamp(delay, 0, 65535);
}

void Encoder::Close() {
    {
        std::lock_guard lock(mutex_);
        // Makes the last delay final and lets the trailer out. Closing without frames still yields
        // a header and a trailer.
        closed_ = true;
        lastPixels_.reset();
    }
    work_.notify_all();
}

bool Encoder::Work() {
    std::unique_lock lock(mutex_);
    return RunOne(lock);
}

// With workers this blocks until failure or the trailer, so Close must be called at some point;
// without them it returns once no step is left.
void Encoder::Wait() {
    std::unique_lock lock(mutex_);
    while (!(failed_ || trailerDone_)) {
        if (workers_.empty()) {
            if (!RunOne(lock)) break;  // nothing left to do: not closed yet
        } else {
            progress_.wait(lock);
        }
    }
}

bool Encoder::Finished() const {
    std::lock_guard lock(mutex_);
    return failed_ || trailerDone_;
}

bool Encoder::Failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::string Encoder::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

int Encoder::FramesAdded() const {
    std::lock_guard lock(mutex_);
    return added_;
}

int Encoder::FramesWritten() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void Encoder::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // RunOne returns false only if it held the lock throughout, so no notification can be lost
        // between its search and this wait.
        if (!RunOne(lock)) work_.wait(lock);
    }
}

// Called with the lock held; may release it while working.
bool Encoder::RunOne(std::unique_lock<std::mutex>& lock) {
    if (failed_) return false;
    // Writing goes ahead of encoding, and writing_ admits one writer at a time; a second would mix
    // its bytes into the first one's. Other threads carry on encoding meanwhile.
    if (!writing_ && Flushable()) {
        Flush(lock);
        return true;
    }
    for (auto& f : frames_) {
        if (f->taken) continue;
        // Claimed before the lock is released, or two threads could encode the same frame.
        f->taken = true;
        Frame& frame = *f;  // stays in the queue until written, so the reference holds
        lock.unlock();
        Encode(frame);
        lock.lock();
        frame.encoded = true;
        frame.pixels.reset();
        frame.previous.reset();
        --pending_;
        progress_.notify_all();
        work_.notify_all();  // a flush may now be possible
        return true;
    }
    return false;
}

// The front frame can go out once encoded and its delay is final (a later frame exists or the file
// is closed); the trailer once closed and everything is out.
bool Encoder::Flushable() const {
    if (!frames_.empty()) {
        // Only the front is examined: a later frame that finishes early waits, which keeps the
        // output in order.
        const Frame& f = *frames_.front();
        return f.encoded && (frames_.size() > 1 || closed_);
    }
    return closed_ && !trailerDone_;
}

void Encoder::Flush(std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    while (!failed_ && Flushable()) {
        std::vector<std::uint8_t> bytes;
        std::unique_ptr<Frame> frame;
        if (!headerDone_) {
            const char* magic = "GIF89a";
            bytes.insert(bytes.end(), magic, magic + 6);
            Put16(bytes, options_.width);
            Put16(bytes, options_.height);
            bytes.insert(bytes.end(), {0x00, 0x00, 0x00});  // no global colour table
            const char* app = "NETSCAPE2.0";
            bytes.insert(bytes.end(), {0x21, 0xFF, 0x0B});
            bytes.insert(bytes.end(), app, app + 11);
            bytes.insert(bytes.end(), {0x03, 0x01});
            Put16(bytes, std::clamp(options_.repeat, 0, 65535));
            bytes.push_back(0x00);
            headerDone_ = true;
        }
        if (!frames_.empty()) {
            frame = std::move(frames_.front());
            frames_.pop_front();
            const bool clear = frame->transparent >= 0;
            // The 4 tells the viewer to leave this picture in place, which lets see-through pixels
            // of the next frame show it; the low bit marks a transparent index. With one the byte
            // is 5, without it 4.
            bytes.insert(bytes.end(), {0x21, 0xF9, 0x04, static_cast<std::uint8_t>((1 << 2) | (clear ? 1 : 0))});
            Put16(bytes, frame->delay);
            bytes.push_back(static_cast<std::uint8_t>(clear ? frame->transparent : 0));
            bytes.push_back(0x00);
        }
        // No frame can be added after closing, so this stays true while the lock is released for
        // the sink.
        const bool last = frames_.empty() && closed_;
        lock.unlock();
        bool ok = Emit(bytes);
        if (ok && frame) ok = Emit(frame->image);
        if (ok && last) ok = Emit({0x3B});
        frame.reset();
        lock.lock();
        if (!ok) {
            if (!failed_) error_ = "the file could not be written";
            failed_ = true;
        } else if (last) {
            trailerDone_ = true;
        }
        // Taken under the lock because frames may have been added during the write; what has left
        // the queue has been written.
        if (ok) written_ = added_ - static_cast<int>(frames_.size());
        progress_.notify_all();
    }
    writing_ = false;
}

// An empty block counts as success without calling the sink.
bool Encoder::Emit(const std::vector<std::uint8_t>& bytes) { return bytes.empty() || sink_(bytes.data(), bytes.size()); }

// Takes no lock; the constructor calls it before any worker exists.
void Encoder::Fail(std::string message) {
    failed_ = true;
    error_ = std::move(message);
}

// Runs without the lock, so it touches only options_ and the frame claimed by this thread.
void Encoder::Encode(Frame& frame) {
    const int w = options_.width, h = options_.height;
    const std::uint8_t* px = frame.pixels->data();
    const int ch = frame.channels;
    // The rectangle that differs from the frame before, and which pixels in it do.
    int left = 0, top = 0, right = w, bottom = h;
    const std::uint8_t* prev = frame.previous ? frame.previous->data() : nullptr;
    const int pch = frame.previousChannels;
    if (prev) {
        // Starts inside out so that any difference sets the bounds; right and bottom are
        // exclusive. If only x 5 to 9 of row 3 differ, the result is left 5, right 10, top 3,
        // bottom 4.
        left = w, top = h, right = 0, bottom = 0;
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* a = px + static_cast<std::size_t>(y) * w * ch;
            const std::uint8_t* b = prev + static_cast<std::size_t>(y) * w * pch;
            int first = -1, lastX = -1;
            for (int x = 0; x < w; ++x) {
                if (!SamePixel(a + x * ch, b + x * pch)) {
                    if (first < 0) first = x;
                    lastX = x;
                }
            }
            if (first >= 0) {
                left = std::min(left, first);
                right = std::max(right, lastX + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        // The frame is still written, since its delay counts towards the timing.
        if (right <= left) left = 0, top = 0, right = 1, bottom = 1;  // unchanged: one see-through pixel
    }
    const int cw = right - left, chh = bottom - top;
    const std::size_t area = static_cast<std::size_t>(cw) * chh;
    // The changed pixels packed, for learning the palette; which ones are unchanged, for the mask.
    std::vector<std::uint8_t> changed;
    changed.reserve(area * 3);
    std::vector<std::uint8_t> keep;  // 1 where the earlier frame shows through
    if (prev) keep.assign(area, 0);
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* a = px + (static_cast<std::size_t>(y) * w + left) * ch;
        const std::uint8_t* b = prev ? prev + (static_cast<std::size_t>(y) * w + left) * pch : nullptr;
        for (int x = 0; x < cw; ++x) {
            if (b && SamePixel(a + x * ch, b + x * pch)) {
                keep[static_cast<std::size_t>(y - top) * cw + x] = 1;
                continue;
            }
            changed.insert(changed.end(), a + x * ch, a + x * ch + 3);
        }
    }
    const std::size_t changedCount = changed.size() / 3;
    // For an unchanged frame the count is 0, so learning, refining and mapping must all accept
    // empty input.
    Palette palette = LearnPalette(changed.data(), changedCount, 3, options_.quality);
    RefinePalette(palette, changed.data(), changedCount, 3, kRefineRounds);
    // When every pixel of the rectangle changed, as in the first frame, no entry is given up and
    // all 256 colours remain usable.
    const bool seeThrough = changedCount < area;
    int standIn = 0;
    if (seeThrough) {
        // The freed entry keeps its partner's colour while pixels are matched, and any pixel matched to
        // it is given the partner, so no drawn pixel is left see-through.
        const auto [drop, keep] = FreeOneEntry(palette);
        frame.transparent = drop;
        standIn = keep;
        for (int c = 0; c < 3; ++c) palette.rgb[drop * 3 + c] = palette.rgb[keep * 3 + c];
    }
    std::vector<std::uint8_t> indices(area);
    {
        std::vector<std::uint8_t> mapped(changedCount);
        MapToPalette(palette, changed.data(), changedCount, 3, mapped.data());
        if (seeThrough) {
            for (auto& m : mapped)
                if (m == frame.transparent) m = static_cast<std::uint8_t>(standIn);
        }
        std::size_t next = 0;
        // mapped holds changed pixels only, in the same row order, so next advances only for
        // those. With keep 1 0 1 0, transparent 9 and mapped 4 7, the indices are 9 4 9 7.
        for (std::size_t i = 0; i < area; ++i)
            indices[i] = seeThrough && keep[i] ? static_cast<std::uint8_t>(frame.transparent) : mapped[next++];
    }
    std::vector<std::uint8_t>& out = frame.image;
    out.reserve(area / 3 + 1024);
    out.push_back(0x2C);
    Put16(out, left);
    Put16(out, top);
    Put16(out, cw);
    Put16(out, chh);
    out.push_back(0x87);  // a local colour table of 256 entries, not interlaced
    // The descriptor promises 256 entries, so the palette has to supply exactly 768 bytes or the
    // picture data would be read from the wrong place.
    out.insert(out.end(), palette.rgb.begin(), palette.rgb.end());
    AppendLzw(indices.data(), indices.size(), out);
}

}  // namespace velnora::gif
