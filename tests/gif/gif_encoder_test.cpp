/*
 * Feeds small made-up pictures to the encoder and reads the bytes back with the test decoder,
 * comparing frames, delays and rectangles with what went in. Encode does this round trip for the
 * plain cases and also checks that no error was reported. The tests near the end handle the
 * encoder or its code writer directly, to control when work is done, to build a file by hand or to
 * make the writing fail. Colours may shift a little in a GIF, so several comparisons allow a
 * tolerance or use a noise ratio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/media/gif/gif_encoder.h"
#include "engine/media/gif/lzw.h"
#include "gif_decoder.h"

namespace velnora::testing {
namespace {

using Pixels = std::vector<std::uint8_t>;

Pixels Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Pixels p;
    for (int i = 0; i < w * h; ++i) p.insert(p.end(), {r, g, b});
    return p;
}

// A smooth picture with thousands of colours.
Pixels Gradient(int w, int h, int shift = 0) {
    // Red wraps at 256 when shifted. Blue runs from 64 to below 191, so no pixel is black, which
    // the test of see-through pixels relies on.
    Pixels p;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.insert(p.end(), {static_cast<std::uint8_t>((x * 255 / w + shift) & 255), static_cast<std::uint8_t>(y * 255 / h),
                               static_cast<std::uint8_t>(((x + y) * 127 / (w + h)) + 64)});
    return p;
}

struct Encoded {
    std::vector<std::uint8_t> bytes;
    DecodedGif gif;
};

// Encodes the frames and decodes the result, adding test failures along the way instead of
// stopping. If decoding fails the returned gif has no frames, so callers assert the frame count
// before they index into it.
Encoded Encode(int w, int h, const std::vector<Pixels>& frames, int threads = 2, int delay = 10) {
    Encoded e;
    {
        // The sink appends to e.bytes by reference, and the inner scope ends the encoder before
        // those bytes are read.
        gif::Encoder enc({w, h, 15, 1, threads, 3}, [&](const std::uint8_t* d, std::size_t n) {
            e.bytes.insert(e.bytes.end(), d, d + n);
            return true;
        });
        for (Pixels f : frames) EXPECT_TRUE(enc.AddFrame(std::move(f), 3, delay));
        enc.Close();
        enc.Wait();
        EXPECT_FALSE(enc.Failed()) << enc.Error();
        EXPECT_EQ(enc.FramesWritten(), static_cast<int>(frames.size()));
    }
    std::string why;
    auto gif = DecodeGif(e.bytes, &why);
    EXPECT_TRUE(gif.has_value()) << why;
    if (gif) e.gif = *gif;
    return e;
}

// Peak signal to noise ratio in decibels, higher being closer. If every byte is off by 5 the mean
// square is 25 and the result about 34. Equal pictures give 99, which avoids a division by zero.
// Both inputs must have the same length.
double Psnr(const Pixels& a, const Pixels& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    if (sum == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / (sum / a.size()));
}

TEST(GifEncoderTest, FramesComeBackInOrderWithTheirDelaysAndTheLoopBlock) {
    // More frames than threads and buffers, each of its own colour: a mix-up of the order shows.
    std::vector<Pixels> frames;
    for (int i = 0; i < 12; ++i) frames.push_back(Solid(24, 16, static_cast<std::uint8_t>(i * 20), 200, static_cast<std::uint8_t>(255 - i * 20)));
    const Encoded e = Encode(24, 16, frames, 4);
    ASSERT_EQ(e.gif.frames.size(), 12u);
    EXPECT_EQ(e.gif.repeat, 1);
    EXPECT_EQ(e.gif.width, 24);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(e.gif.frames[i].delay, 10);
        // Neighbouring frames are 20 apart in red, so a tolerance of 3 cannot hide a swap.
        EXPECT_NEAR(e.gif.frames[i].rgb[0], i * 20, 3) << "frame " << i;
        EXPECT_NEAR(e.gif.frames[i].rgb[2], 255 - i * 20, 3) << "frame " << i;
    }
}

TEST(GifEncoderTest, AManyColouredPictureKeepsItsLooks) {
    const Pixels picture = Gradient(160, 120);
    const Encoded e = Encode(160, 120, {picture});
    ASSERT_EQ(e.gif.frames.size(), 1u);
    // A ratio of 29 corresponds to a root mean square error of about nine levels out of 255.
    EXPECT_GT(Psnr(picture, e.gif.frames[0].rgb), 29);
}

TEST(GifEncoderTest, OnlyTheChangedRectangleIsStoredAndTheRestShowsThrough) {
    const Pixels first = Gradient(64, 48);
    Pixels second = first;
    // The gradient's green lies between 53 and 100 in these rows and becomes 0, so each pixel of
    // the square really changes and the stored rectangle can be expected to fit exactly.
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 40; ++x)
            for (int c = 0; c < 3; ++c) second[(y * 64 + x) * 3 + c] = static_cast<std::uint8_t>(c == 0 ? 255 : 0);
    const Pixels third = second;  // nothing changed at all
    const Encoded e = Encode(64, 48, {first, second, third});
    ASSERT_EQ(e.gif.frames.size(), 3u);
    const auto& f = e.gif.frames[1];
    EXPECT_EQ(f.left, 30);
    EXPECT_EQ(f.top, 10);
    EXPECT_EQ(f.width, 10);
    EXPECT_EQ(f.height, 10);
    EXPECT_GT(Psnr(second, f.rgb), 25);
    EXPECT_EQ(f.rgb[(15 * 64 + 35) * 3], 255);  // the red square is drawn exactly
    // A frame without changes still takes up one pixel, so it keeps its place in the sequence
    // while the canvas stays the same.
    EXPECT_EQ(e.gif.frames[2].width * e.gif.frames[2].height, 1);
    EXPECT_EQ(e.gif.frames[2].rgb, f.rgb);
}

TEST(GifEncoderTest, ChangedPixelsInsideTheRectangleAreNeverSeeThrough) {
    // Pixels that changed must be drawn even where their colour is the one merged away for transparency.
    Pixels first = Solid(32, 32, 0, 0, 0), second = Gradient(32, 32);
    for (int i = 0; i < 32 * 32; i += 2)
        for (int c = 0; c < 3; ++c) second[i * 3 + c] = 0;  // every other pixel stays black
    const Encoded e = Encode(32, 32, {first, second});
    ASSERT_EQ(e.gif.frames.size(), 2u);
    // Without a transparent index in use the loop below would prove nothing.
    EXPECT_GE(e.gif.frames[1].transparent, 0);
    const Pixels& shown = e.gif.frames[1].rgb;
    // Odd pixels have a blue of at least 64 in the source and 0 in the frame before. A limit of 40
    // tells the two apart and leaves room for colour loss.
    for (int i = 1; i < 32 * 32; i += 2) ASSERT_GT(shown[i * 3 + 2], 40) << "pixel " << i << " shows the black frame before";
}

TEST(GifEncoderTest, LongNoisyPicturesFillTheCodeTableAndStayWithinTheFormat) {
    // The fixed seed gives the same noise in each run.
    std::mt19937 random(7);
    Pixels noise;
    const int w = 200, h = 150;
    for (int i = 0; i < w * h; ++i) {
        // There are only sixteen shades, 0 to 255 in steps of 17, so the colours fit in a table
        // easily. Their random order is what fills the code table.
        const std::uint8_t v = static_cast<std::uint8_t>(random() % 16 * 17);
        noise.insert(noise.end(), {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2)});
    }
    const Encoded e = Encode(w, h, {noise, Solid(w, h, 9, 9, 9)});
    ASSERT_EQ(e.gif.frames.size(), 2u);
    // Twelve bits and 255 bytes are the limits of the format, so equality shows that they were
    // reached as well as kept.
    EXPECT_EQ(e.gif.widestCode, 12);
    EXPECT_EQ(e.gif.longestSubBlock, 255);
    EXPECT_GT(Psnr(noise, e.gif.frames[0].rgb), 35);
    EXPECT_EQ(e.gif.frames[1].rgb[0], 9);
}

TEST(GifEncoderTest, ARunOfOneColourDecodes) {
    // One long run uses each code right after it is made, the trickiest case for a reader.
    std::vector<std::uint8_t> indices(5000, 3), out;
    gif::AppendLzw(indices.data(), indices.size(), out);
    // The size of 100 x 50 matches the 5000 indices, and the flag byte announces a global table of
    // 256 colours.
    std::vector<std::uint8_t> file = {'G', 'I', 'F', '8', '9', 'a', 100, 0, 50, 0, 0x80 | 7, 0, 0};
    // Entry i has red i, so a red byte read from the canvas is the index itself.
    for (int i = 0; i < 256; ++i) file.insert(file.end(), {static_cast<std::uint8_t>(i), 0, 0});
    file.insert(file.end(), {0x2C, 0, 0, 0, 0, 100, 0, 50, 0, 0});
    // The output of AppendLzw directly follows the picture header, so it has to bring its own
    // minimum code size and closing empty sub-block.
    file.insert(file.end(), out.begin(), out.end());
    file.push_back(0x3B);
    std::string why;
    const auto gif = DecodeGif(file, &why);
    ASSERT_TRUE(gif) << why;
    EXPECT_EQ(gif->frames[0].rgb[3 * 4999], 3);
}

TEST(GifEncoderTest, AFullRingRefusesFramesUntilWorkIsDoneAndTheLastDelayCanGrow) {
    std::vector<std::uint8_t> bytes;
    // With zero threads nothing is encoded in the background, so the ring of two stays full until
    // Work is called.
    gif::Encoder enc({8, 8, 15, 1, 0, 2}, [&](const std::uint8_t* d, std::size_t n) {
        bytes.insert(bytes.end(), d, d + n);
        return true;
    });
    EXPECT_TRUE(enc.TryAddFrame(Solid(8, 8, 10, 10, 10), 3, 10));
    EXPECT_TRUE(enc.TryAddFrame(Solid(8, 8, 90, 90, 90), 3, 10));
    EXPECT_FALSE(enc.HasRoom());
    EXPECT_FALSE(enc.TryAddFrame(Solid(8, 8, 1, 2, 3), 3, 10));
    EXPECT_TRUE(enc.Work());
    EXPECT_TRUE(enc.HasRoom());
    // Work returns false once nothing is left to do.
    while (enc.Work()) {
    }
    enc.SetLastDelay(30);  // the refused frame's time goes to the one before, encoded or not
    EXPECT_TRUE(enc.TryAddFrame(Solid(8, 8, 200, 200, 200), 3, 10));
    enc.SetLastDelay(20);
    enc.Close();
    enc.SetLastDelay(70);  // too late: the file is closed
    enc.Wait();
    ASSERT_TRUE(enc.Finished());
    const auto gif = DecodeGif(bytes);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 3u);
    // The second frame got its 30 after Work had run dry and the third its 20 before it was worked
    // on. The 70 set after closing must leave no trace.
    EXPECT_EQ(gif->frames[0].delay, 10);
    EXPECT_EQ(gif->frames[1].delay, 30);
    EXPECT_EQ(gif->frames[2].delay, 20);
}

TEST(GifEncoderTest, FailuresAreReportedAndStopTheFile) {
    struct Case {
        const char* name;
        bool sinkWorks;
        std::size_t pixelBytes;
        const char* error;
    };
    for (const Case& c : {Case{"a sink that cannot keep the bytes", false, 4 * 4 * 3, "could not be written"},
                          Case{"a frame of the wrong size", true, 4 * 5 * 3, "is not 4 x 4"}}) {
        gif::Encoder enc({4, 4, 15, 1, 1, 2}, [&](const std::uint8_t*, std::size_t) { return c.sinkWorks; });
        // The result is not checked here, since a failure may show only once the work is done. The
        // state is read after Wait instead.
        enc.AddFrame(Pixels(c.pixelBytes, 7), 3, 10);
        enc.Close();
        enc.Wait();
        EXPECT_TRUE(enc.Finished()) << c.name;
        EXPECT_TRUE(enc.Failed()) << c.name;
        EXPECT_NE(enc.Error().find(c.error), std::string::npos) << c.name << ": " << enc.Error();
        // After a failure even a frame of the right size is refused.
        EXPECT_FALSE(enc.TryAddFrame(Pixels(4 * 4 * 3, 7), 3, 10)) << c.name;
    }
}

}  // namespace
}  // namespace velnora::testing
