/*
 * Writes a short two-tone stereo signal with WriteOggVorbis, then opens the result with
 * libvorbisfile and compares it with the input sample by sample. A second test writes the same
 * audio twice and compares the raw bytes. Both work in a temporary folder that the fixture makes
 * before the test and deletes after it.
 */
#include "ogg_writer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

namespace velnora::synth {
namespace {

constexpr int kRate = 44100;

class OggWriter : public testing::Test {
protected:
    // The running test's name is part of the path, so the two tests here do not delete each
    // other's files.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("synth_ogg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
};

Stereo Chord(std::size_t frames) {
    Stereo audio(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        audio.left[i] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 440 * t));
        // The channels get different tones, so swapped or merged channels show up as a large
        // sample error.
        audio.right[i] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 660 * t));
    }
    return audio;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(OggWriter, DecodesToExactlyTheFramesWritten) {
    // An odd length: a loop must not gain or lose a single frame in the file.
    const std::size_t frames = 54321;
    Stereo audio = Chord(frames);
    // SetUp does not create "Music", so the writer itself has to make the parent folder.
    std::filesystem::path file = folder_ / "Music" / "Tone.ogg";
    WriteOggVorbis(file.string(), audio, kRate, "Tone");

    OggVorbis_File vorbis;
    ASSERT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
    EXPECT_EQ(ov_pcm_total(&vorbis, -1), static_cast<ogg_int64_t>(frames));
    EXPECT_EQ(ov_info(&vorbis, -1)->channels, 2);
    EXPECT_EQ(ov_info(&vorbis, -1)->rate, kRate);
    std::size_t read = 0;
    double worst = 0;
    while (read < frames) {
        float** pcm = nullptr;
        int section = 0;
        // A call may return fewer frames than the 4096 asked for, so the loop adds up what it
        // gets. Zero means end of file and a negative value an error; the assertion stops on both,
        // as otherwise the loop would not end.
        long got = ov_read_float(&vorbis, &pcm, 4096, &section);
        ASSERT_GT(got, 0);
        for (long i = 0; i < got; ++i, ++read)
            worst = std::max({worst, std::abs(double(pcm[0][i]) - audio.left[read]),
                              std::abs(double(pcm[1][i]) - audio.right[read])});
    }
    // This also closes the file that ov_fopen opened.
    ov_clear(&vorbis);
    EXPECT_LT(worst, 0.02);  // lossy, but the same sound
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// An Ogg stream carries a serial number, so this fails if the writer picks a different one on each
// run.
TEST_F(OggWriter, SameInputGivesTheSameBytes) {
    Stereo audio = Chord(20000);
    WriteOggVorbis((folder_ / "a.ogg").string(), audio, kRate, "Tone");
    WriteOggVorbis((folder_ / "b.ogg").string(), audio, kRate, "Tone");
    EXPECT_EQ(Bytes(folder_ / "a.ogg"), Bytes(folder_ / "b.ogg"));
}

}  // namespace
}  // namespace velnora::synth
