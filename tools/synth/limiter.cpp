#include "limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace velnora::synth {

namespace {

constexpr double kLookAheadSeconds = 0.004;
constexpr double kReleaseSeconds = 0.12;

}  // namespace

LimiterReport Limit(Stereo& audio, double ceilingDb, double sampleRate, bool periodic) {
    const long frames = static_cast<long>(audio.Frames());
    if (frames == 0) return {};
    const float ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
    std::vector<float> needed(frames);
    for (long i = 0; i < frames; ++i) {
        float peak = std::max(std::abs(audio.left[i]), std::abs(audio.right[i]));
        needed[i] = peak > ceiling ? ceiling / peak : 1.0f;
    }
    auto need = [&](long i) {
        if (periodic) return needed[((i % frames) + frames) % frames];
        return i < 0 || i >= frames ? 1.0f : needed[i];
    };

    const long window = std::max(1L, std::lround(kLookAheadSeconds * sampleRate));
    // Run in from before the start so the release has settled as it would be after the loop's end.
    const long first = (periodic ? -std::min(frames, std::lround(4 * kReleaseSeconds * sampleRate)) : 0) - window;
    const float recovery = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate)));

    // held[j] for time first + j: the smallest need in the window ahead, then released slowly.
    std::vector<float> held;
    held.reserve(static_cast<std::size_t>(frames - first));
    std::deque<long> minima;  // indices whose needs increase from front to back
    long next = first;
    float released = 1.0f;
    for (long i = first; i < frames; ++i) {
        for (; next < i + window; ++next) {
            while (!minima.empty() && need(minima.back()) >= need(next)) minima.pop_back();
            minima.push_back(next);
        }
        while (minima.front() < i) minima.pop_front();
        released = std::min(need(minima.front()), released + (1.0f - released) * recovery);
        held.push_back(released);
    }

    // Averaging over the window turns the steps into ramps and never rises above any need in reach.
    const float oneDbDown = static_cast<float>(std::pow(10.0, -1.0 / 20.0));
    double reduction = 1.0;
    long busy = 0;
    double sum = 0;
    for (long t = -window; t < 0; ++t) sum += held[t - first];
    for (long i = 0; i < frames; ++i) {
        sum += held[i - first] - held[i - first - window];
        float gain = static_cast<float>(sum / window);
        audio.left[i] *= gain;
        audio.right[i] *= gain;
        reduction = std::min(reduction, static_cast<double>(gain));
        busy += gain < oneDbDown;
    }
    return {reduction < 1.0 ? -20.0 * std::log10(reduction) : 0.0, static_cast<double>(busy) / frames};
}

}  // namespace velnora::synth
