// Encodes the same frames with the encoder's threads and with none (the caller doing the work), in the
// browser, and prints whether the two files are the same bytes, with their length and checksum.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/media/gif/gif_encoder.h"

namespace {

constexpr int kWidth = 96, kHeight = 64, kFrames = 12;

// A moving gradient with a block that jumps about: every frame differs from the one before, a part of it
// only, so the transparent pixels and the changed rectangle of each frame are exercised.
std::vector<std::uint8_t> Frame(int index) {
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &pixels[(y * kWidth + x) * 3];
            const bool block = x / 16 == index % 6 && y / 16 == index % 4;
            p[0] = static_cast<std::uint8_t>(block ? 250 : x * 2 + index * 9);
            p[1] = static_cast<std::uint8_t>(block ? 30 : y * 3);
            p[2] = static_cast<std::uint8_t>((x + y + index * 5) & 0xFF);
        }
    return pixels;
}

std::vector<std::uint8_t> Encode(int threads) {
    std::vector<std::uint8_t> file;
    velnora::gif::Encoder encoder({kWidth, kHeight, 10, 0, threads, 3}, [&](const std::uint8_t* data, std::size_t size) {
        file.insert(file.end(), data, data + size);
        return true;
    });
    for (int i = 0; i < kFrames; ++i) encoder.AddFrame(Frame(i), 3, 10);
    encoder.Close();
    encoder.Wait();
    return encoder.Failed() ? std::vector<std::uint8_t>{} : file;
}

std::uint32_t Checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    return hash;
}

}  // namespace

int main() {
    const std::vector<std::uint8_t> threaded = Encode(2), inline_ = Encode(0);
    std::printf("gif: threads %zu bytes %08x, none %zu bytes %08x: %s\n", threaded.size(), Checksum(threaded),
                inline_.size(), Checksum(inline_), !threaded.empty() && threaded == inline_ ? "the same" : "different");
    return 0;
}
