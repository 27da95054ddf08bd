/*
 * Compresses a run of palette indices into GIF image data with LZW. AppendLzw holds the string
 * matched so far as one code, looks up that code joined with the next index in a hash table, and
 * writes a code only when the pair is new. The bit packer beneath it turns the codes into bytes
 * and fills in each sub-block's length once it is known. Table and packer live for one call, so
 * pictures share no state.
 */
#include "engine/media/gif/lzw.h"

#include <array>
#include <memory>

namespace velnora::gif {

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize, kEnd = kClear + 1, kFirstFree = kClear + 2;
constexpr int kMaxCodes = 4096;

// Codes into sub-blocks: bits gathered low first, a length byte before every 255 data bytes.
class BlockWriter {
public:
    explicit BlockWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // At most 7 bits wait between calls and a code adds at most 12, so the accumulator cannot
    // overflow. The opening clear code, 256 in 9 bits, gives a zero byte and leaves a single 1 bit
    // waiting.
    void Put(int code, int bits) {
        acc_ |= static_cast<std::uint64_t>(code) << accBits_;
        accBits_ += bits;
        while (accBits_ >= 8) {
            Byte(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            accBits_ -= 8;
        }
    }

    void Finish() {
        if (accBits_ > 0) Byte(static_cast<std::uint8_t>(acc_));
        if (fill_ > 0) out_[lengthAt_] = static_cast<std::uint8_t>(fill_);
        else if (lengthAt_ != kNone) out_.pop_back();  // a length byte opened for nothing
        out_.push_back(0);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // The length byte goes in as 0 and is patched by position, because the vector may move its
    // storage while it grows.
    void Byte(std::uint8_t b) {
        if (lengthAt_ == kNone || fill_ == 255) {
            if (lengthAt_ != kNone) out_[lengthAt_] = 255;
            lengthAt_ = out_.size();
            out_.push_back(0);
            fill_ = 0;
        }
        out_.push_back(b);
        ++fill_;
    }

    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int accBits_ = 0;
    std::size_t lengthAt_ = kNone;
    int fill_ = 0;
};

// The string table as a hash of (prefix code, next index) to code. A generation number per slot makes
// a reset free.
class Table {
public:
    // At most 4096 - 258 = 3838 codes are stored between resets, under half the slots, so a probe
    // is bound to meet a free one and end.
    static constexpr std::uint32_t kSlots = 1 << 13;
    Table() { generation_.fill(0); }
    void Reset() { ++current_; }
    // The code for (prefix, k), or -1.
    int Find(int prefix, int k, std::uint32_t& slot) const {
        const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | static_cast<std::uint32_t>(k);
        slot = (key * 2654435761u) >> (32 - 13);
        while (generation_[slot] == current_) {
            if (keys_[slot] == key) return codes_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        // slot now names the free place where the probe stopped. Add writes there without probing
        // again, so no other entry may be added in between.
        return -1;
    }
    void Add(std::uint32_t slot, int prefix, int k, int code) {
        generation_[slot] = current_;
        keys_[slot] = static_cast<std::uint32_t>(prefix) << 8 | static_cast<std::uint32_t>(k);
        codes_[slot] = static_cast<std::uint16_t>(code);
    }

private:
    std::array<std::uint32_t, kSlots> generation_{};
    std::array<std::uint32_t, kSlots> keys_{};
    std::array<std::uint16_t, kSlots> codes_{};
    std::uint32_t current_ = 1;
};

}  // namespace

void AppendLzw(const std::uint8_t* indices, std::size_t count, std::vector<std::uint8_t>& out) {
    out.push_back(kMinCodeSize);
    BlockWriter writer(out);
    auto table = std::make_unique<Table>();
    int codeSize = kMinCodeSize + 1, next = kFirstFree;
    writer.Put(kClear, codeSize);
    if (count > 0) {
        int prefix = indices[0];
        // For the indices 5, 5, 5 the first pair is new: 5 is written and the pair becomes code
        // 258. The next lookup finds 258, which is written after the loop.
        for (std::size_t i = 1; i < count; ++i) {
            const int k = indices[i];
            std::uint32_t slot = 0;
            const int found = table->Find(prefix, k, slot);
            if (found >= 0) {
                prefix = found;
                continue;
            }
            writer.Put(prefix, codeSize);
            if (next < kMaxCodes) {
                table->Add(slot, prefix, k, next);
                // The reader's table lags one entry behind; it widens once it holds 2^size entries.
                if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
                ++next;
            } else {
                // The clear code still goes out at the old width of 12 bits; only then do both
                // sides start again at 9. The current index is kept as the next prefix, so no
                // pixel is lost.
                writer.Put(kClear, codeSize);
                table->Reset();
                codeSize = kMinCodeSize + 1;
                next = kFirstFree;
            }
            prefix = k;
        }
        writer.Put(prefix, codeSize);
    }
    writer.Put(kEnd, codeSize);
    writer.Finish();
}

}  // namespace velnora::gif
