// velnora-gif: PNG frames into an animated GIF, with the encoder the game records movies with.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/media/gif/gif_encoder.h"
#include "engine/png.h"

namespace velnora {
namespace {

constexpr const char* kUsage = "usage: velnora-gif [--fps N] [--quality N] [--threads N] -o OUT.gif FRAME.png...";

// A threads value of 0 means the option was not given, as the option itself accepts only 1 to 64;
// Run then picks a number.
struct Arguments {
    int fps = 10, quality = 15, threads = 0;
    std::string output;
    std::vector<std::string> frames;
};

// The whole text must be one number within lo and hi. "12x" stops before the end, an empty text
// has no digits and a number too large for int sets the error, so all three give nothing.
std::optional<int> WholeNumber(const std::string& text, int lo, int hi) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
    return value;
}

// The parsed arguments, or a one-line reason.
std::variant<Arguments, std::string> Parse(int argc, char** argv) {
    Arguments a;
    struct Number {
        const char* flag;
        int* value;
        int lo, hi;
    };
    // Each entry points at the field it fills, so a new numeric option needs only a field and a
    // row here. The pointers refer to the local arguments and are not used after this function.
    const Number numbers[] = {{"--fps", &a.fps, 1, 100}, {"--quality", &a.quality, 1, 30}, {"--threads", &a.threads, 1, 64}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Number* number = nullptr;
        for (const Number& n : numbers)
            if (arg == n.flag) number = &n;
        if (number || arg == "-o") {
            if (i + 1 >= argc) return arg + " needs a value";
            // The next argument is taken as the value whatever it looks like, even with a leading
            // dash. An option given twice keeps its last value.
            const std::string value = argv[++i];
            if (arg == "-o") {
                a.output = value;
                continue;
            }
            const auto parsed = WholeNumber(value, number->lo, number->hi);
            if (!parsed)
                return arg + " wants a whole number from " + std::to_string(number->lo) + " to " +
                       std::to_string(number->hi) + ", not \"" + value + "\"";
            *number->value = *parsed;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            // A lone "-" also lands here, since the option test asks for more than one character.
            a.frames.push_back(arg);
        }
    }
    if (a.output.empty()) return "no output file (-o OUT.gif)";
    if (a.frames.empty()) return "no frames given";
    return a;
}

// Holds either the picture or the reason there is none. Load runs on other threads and hands its
// failures back this way, so Run can report them in frame order.
struct Loaded {
    std::optional<ImageRgba> image;
    std::string error;
};

Loaded Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read " + path};
    const Bytes data((std::istreambuf_iterator<char>(in)), {});
    auto image = DecodePng(data);
    if (!image) return {std::nullopt, path + " is not a PNG picture"};
    return {std::move(image), ""};
}

int Fail(const std::string& message) {
    std::cerr << "velnora-gif: " << message << "\n";
    return 1;
}

// Returns 2 for bad arguments, with the usage line, 1 when reading, encoding or writing fails, and
// 0 once the finished file has its final name.
int Run(int argc, char** argv) {
    auto parsed = Parse(argc, argv);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        std::cerr << "velnora-gif: " << *reason << "\n" << kUsage << "\n";
        return 2;
    }
    const Arguments& args = std::get<Arguments>(parsed);
    // Two encoders keep up with the decoding of the pictures; more only hold more frames at once.
    const int threads = args.threads > 0 ? args.threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 2);
    // GIF delays count hundredths of a second, so 100 / fps is rounded to the nearest: 30 fps
    // gives 115 / 30 = 3 and 40 fps gives 120 / 40 = 3. With fps at most 100 the result is never
    // below 1.
    const int delay = (100 + args.fps / 2) / args.fps;

    // Pictures are decoded a few ahead, on their own threads, while earlier ones are encoded.
    const std::size_t ahead = static_cast<std::size_t>(std::max(2, threads));
    std::vector<std::future<Loaded>> loading;
    std::size_t requested = 0, taken = 0;
    // Starts loads until they run `ahead` frames past the ones taken. With ahead = 2, frames 0 and
    // 1 start at once and frame 2 only when frame 0 has been taken, which bounds the decoded
    // pictures waiting in memory.
    auto request = [&] {
        while (requested < args.frames.size() && requested < taken + ahead) {
            loading.push_back(std::async(std::launch::async, Load, args.frames[requested]));
            ++requested;
        }
    };
    loading.reserve(args.frames.size());
    request();
    // Parse refuses an empty frame list, so there is a first entry. Its size sets the size of the
    // whole animation, which is why it is needed before the encoder is made.
    Loaded first = loading[0].get();
    if (!first.image) return Fail(first.error);
    const int width = first.image->width, height = first.image->height;

    const std::string temporary = args.output + ".part";
    // Opened only after the first picture has decoded, so a bad first frame leaves no temporary
    // file behind.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("cannot write " + args.output);
    // The callback writes to `out` by reference, so `out` is declared first and outlives the
    // encoder.
    gif::Encoder encoder({width, height, args.quality, 1, threads, threads + 1},
                         [&out](const std::uint8_t* data, std::size_t size) {
                             out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
                             return static_cast<bool>(out);
                         });
    std::string error;
    for (std::size_t i = 0; i < args.frames.size() && error.empty(); ++i) {
        // The first future was already emptied by get() above, and a second get() on it is not
        // allowed.
        Loaded loaded = i == 0 ? std::move(first) : loading[i].get();
        // Counting the frame as taken before it is encoded lets the next load start while the
        // encoder works.
        taken = i + 1;
        request();
        if (!loaded.image) {
            error = loaded.error;
        } else if (loaded.image->width != width || loaded.image->height != height) {
            error = args.frames[i] + " is " + std::to_string(loaded.image->width) + " x " +
                    std::to_string(loaded.image->height) + ", the first frame is " + std::to_string(width) + " x " +
                    std::to_string(height);
        } else if (!encoder.AddFrame(std::move(loaded.image->pixels), 4, delay)) {
            error = encoder.Error().empty() ? "the encoder stopped" : encoder.Error();
        }
    }
    // After an error some loads may still be running. Futures already taken are no longer valid
    // and are skipped.
    for (std::size_t i = 0; i < requested; ++i)
        if (loading[i].valid()) loading[i].wait();
    std::error_code ignored;
    if (!error.empty()) {
        out.close();
        std::filesystem::remove(temporary, ignored);
        return Fail(error);
    }
    // The encoder's output goes through `out`, so it is closed and waited for before the stream is
    // closed.
    encoder.Close();
    encoder.Wait();
    out.close();
    // The stream is tested after close(), so a failure while flushing its last bytes counts too.
    if (encoder.Failed() || !out) {
        std::filesystem::remove(temporary, ignored);
        return Fail("cannot write " + args.output + (encoder.Error().empty() ? "" : ": " + encoder.Error()));
    }
    std::error_code renamed;
    // The output name is touched only here, so a failed run leaves an earlier file of that name as
    // it was.
    std::filesystem::rename(temporary, args.output, renamed);
    if (renamed) {
        std::filesystem::remove(temporary, ignored);
        return Fail("cannot write " + args.output + ": " + renamed.message());
    }
    return 0;
}

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) { return velnora::Run(argc, argv); }
