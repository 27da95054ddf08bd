// End to end through SDL2_mixer: SDL's "disk" audio driver writes the real mix to a file, and the
// levels of a music tone and an effect tone in it are measured. Needs no sound card.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/sdl_audio_device.h"
#include "temp_folder.h"

namespace velnora::sdl {
namespace {

namespace fs = std::filesystem;

// The tones are written and measured at this rate, so SetUp insists that the mixer runs at it too.
constexpr int kRate = 44100;
constexpr double kToneAmplitude = 0.4;  // of full scale, so music and effect together never clip
// Both make a whole number of cycles in a second. Over a window of one second they therefore do
// not disturb each other's measurement.
constexpr double kMusicHz = 440, kClickHz = 1000;

// WAV stores the low byte first, so the bytes are split by hand instead of copying the host's own
// order.
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF), Put16(out, v >> 16);
}

// A mono 16-bit WAV of a sine that loops seamlessly (a whole number of cycles).
void WriteSine(const fs::path& path, double hz, double seconds) {
    const auto samples = static_cast<std::uint32_t>(kRate * seconds);
    std::ofstream out(path, std::ios::binary);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples. One second gives 36 + 88200 = 88236.
    out.write("RIFF", 4), Put32(out, 36 + samples * 2), out.write("WAVEfmt ", 8);
    // The format chunk in its fixed order: 16 bytes long, PCM, one channel, samples per second,
    // bytes per second, bytes per frame, bits per sample.
    Put32(out, 16), Put16(out, 1), Put16(out, 1), Put32(out, kRate), Put32(out, kRate * 2), Put16(out, 2),
        Put16(out, 16);
    out.write("data", 4), Put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double value = kToneAmplitude * std::sin(2 * std::numbers::pi * hz * i / kRate);
        // Going through int16_t gives negative samples their two's complement pattern, so -1 is
        // written as FFFF. The peak is 0.4 * 32767, about 13107.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))));
    }
}

// Amplitude (of full scale) of one frequency in the left channel of interleaved 16-bit stereo.
double ToneLevel(const std::vector<std::int16_t>& stereo, std::size_t firstFrame, std::size_t frames,
                 double hz) {
    // Correlates the samples with a cosine and a sine of the wanted frequency. Using both makes
    // the result independent of phase, so the window may begin anywhere in the loop.
    double re = 0, im = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Frames are interleaved left and right, so doubling the index picks the left sample.
        const double sample = stereo[(firstFrame + i) * 2] / 32768.0;
        const double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
        re += sample * std::cos(phase);
        im += sample * std::sin(phase);
    }
    // A tone of amplitude A adds up to A * frames / 2, which the factor undoes: at 0.4 over 44100
    // frames the sum is 8820, and 2 * 8820 / 44100 is 0.4 again.
    return 2 * std::hypot(re, im) / static_cast<double>(frames);
}

class AudioMixTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshTestFolder();
        WriteSine(folder_ / "music.wav", kMusicHz, 1);
        WriteSine(folder_ / "click.wav", kClickHz, 1);
        mix_ = folder_ / "mix.raw";
        // The disk driver takes its file and delay from the environment when the device opens, so
        // both must be set before Create.
        setenv("SDL_DISKAUDIOFILE", mix_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as it can mix: no waiting for real time
        files_ = std::make_unique<DesktopFileSystem>(folder_.string(), folder_.string());
        std::string error;
        audio_ = SdlAudioDevice::Create(*files_, "disk", &error);
        ASSERT_TRUE(audio_) << error;
        ASSERT_EQ(audio_->DriverName(), "disk");
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // Asks for what was really opened, not what was requested. The tests read the raw file as
        // 44100 Hz stereo of 16 bits, and any other format would make the levels meaningless.
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);
    }

    // A frame is 4 bytes, two channels of 2 bytes each. While the file cannot be examined, for
    // example before it exists, the count is 0 and the waiting simply goes on.
    std::uintmax_t MixedFrames() const {
        std::error_code error;
        const auto bytes = fs::file_size(mix_, error);
        return error ? 0 : bytes / 4;
    }

    // Waits until the mixer has written the given number of frames; the driver runs unthrottled.
    bool WaitForFrames(std::uintmax_t frames) const {
        // The time limit turns a stalled driver into a failed assertion instead of a test that
        // hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (MixedFrames() < frames) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Call it only after WaitForFrames for the same count: samples not yet written would stay zero
    // and measure as silence. The bytes are taken as they are, which needs a little-endian host.
    std::vector<std::int16_t> ReadMix(std::uintmax_t frames) const {
        std::vector<std::int16_t> samples(frames * 2);
        std::ifstream in(mix_, std::ios::binary);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        return samples;
    }

    void TearDown() override {
        // The device has to go first, since its driver is still writing mix.raw inside the folder.
        audio_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_, mix_;
    std::unique_ptr<DesktopFileSystem> files_;
    // Declared after files_, which Create receives by reference, so the device is destroyed before
    // the file system.
    std::unique_ptr<SdlAudioDevice> audio_;
};

TEST_F(AudioMixTest, MusicFollowsItsVolumeEffectsFollowTheListener) {
    const ClipId music = audio_->LoadClip("music.wav");
    const ClipId click = audio_->LoadClip("click.wav");
    ASSERT_NE(music, kNoClip);
    ASSERT_NE(click, kNoClip);
    EXPECT_EQ(audio_->LoadClip("missing.ogg"), kNoClip);
    // Both voices loop, because the clips last one second and the cases together take several. The
    // last argument marks music, which the listener volume must leave alone.
    const VoiceId musicVoice = audio_->Play(music, 1, true, true);
    const VoiceId clickVoice = audio_->Play(click, 1, true, false);
    ASSERT_TRUE(audio_->IsPlaying(musicVoice));
    ASSERT_TRUE(audio_->IsPlaying(clickVoice));

    struct Case {
        float music, click, listener;
    };
    // With {0.5, 0.5, 0.5} music must measure 0.5 but the effect 0.5 * 0.5 = 0.25. The last case
    // mutes the listener, which silences the effect and leaves music at 0.25.
    const Case cases[] = {{1, 1, 1}, {1, 1, 0.25f}, {0.5f, 1, 1}, {0.5f, 0.5f, 0.5f}, {0.25f, 1, 0}};
    constexpr std::uintmax_t kSettle = kRate / 5, kWindow = kRate;  // past what was mixed before the change
    for (const Case& c : cases) {
        audio_->SetVolume(musicVoice, c.music);
        audio_->SetVolume(clickVoice, c.click);
        audio_->SetListenerVolume(c.listener);
        // Read after the volumes are set; the fifth of a second, 8820 frames, then skips sound
        // that was mixed or queued with the old ones.
        const std::uintmax_t start = MixedFrames() + kSettle;
        ASSERT_TRUE(WaitForFrames(start + kWindow));
        const auto mix = ReadMix(start + kWindow);
        // Dividing by the amplitude of the source tone turns the measured level into the volume
        // that was applied.
        const double musicLevel = ToneLevel(mix, start, kWindow, kMusicHz) / kToneAmplitude;
        const double clickLevel = ToneLevel(mix, start, kWindow, kClickHz) / kToneAmplitude;
        EXPECT_NEAR(musicLevel, c.music, 0.02) << "music " << c.music << " listener " << c.listener;
        EXPECT_NEAR(clickLevel, c.click * c.listener, 0.02)
            << "click " << c.click << " listener " << c.listener;
    }
}

TEST_F(AudioMixTest, StoppedAndPausedVoicesAreSilent) {
    const VoiceId music = audio_->Play(audio_->LoadClip("music.wav"), 1, true, true);
    const VoiceId click = audio_->Play(audio_->LoadClip("click.wav"), 1, true, false);
    audio_->Pause(music);
    audio_->Stop(click);
    EXPECT_FALSE(audio_->IsPlaying(music));
    EXPECT_FALSE(audio_->IsPlaying(click));
    const std::uintmax_t start = MixedFrames() + kRate / 5;
    ASSERT_TRUE(WaitForFrames(start + kRate));
    const auto mix = ReadMix(start + kRate);
    // Not exactly zero, to leave room for rounding; 0.005 is an eightieth of the tone at full
    // volume.
    EXPECT_LT(ToneLevel(mix, start, kRate, kMusicHz), 0.005);
    EXPECT_LT(ToneLevel(mix, start, kRate, kClickHz), 0.005);
    // A paused voice counts as not playing but keeps its id, so the same id can be resumed.
    audio_->Resume(music);
    EXPECT_TRUE(audio_->IsPlaying(music));
}

TEST_F(AudioMixTest, ManyEffectsAtOnceEachGetAVoice) {
    const ClipId click = audio_->LoadClip("click.wav");
    std::vector<VoiceId> voices;
    // Forty is well above the 8 channels SDL_mixer starts with. The low volume keeps the sum
    // small: 40 * 0.01 * 0.4 is 0.16 of full scale.
    for (int i = 0; i < 40; ++i) voices.push_back(audio_->Play(click, 0.01f, true, false));
    for (const VoiceId voice : voices) EXPECT_TRUE(audio_->IsPlaying(voice));
    // Stopping one voice must not touch its neighbour, though both play the same clip.
    audio_->Stop(voices[5]);
    EXPECT_FALSE(audio_->IsPlaying(voices[5]));
    EXPECT_TRUE(audio_->IsPlaying(voices[6]));
}

}  // namespace
}  // namespace velnora::sdl
