/*
 * Reduces a picture to 256 colours and an index per pixel. LearnPalette trains a line of 256
 * neurons on sampled pixels and reads the palette off them; RefinePalette then counts the
 * picture's distinct colours and shifts the entries towards them. MapToPalette writes the index of
 * the closest entry for each pixel. The last two share a matcher that copies the palette when
 * built, so it has to be rebuilt after the palette changes. Nothing is kept from one call to the
 * next.
 */
#include "engine/media/gif/neuquant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velnora::gif {

namespace {

// Fixed-point constants of the map, as the algorithm is published.
constexpr int kNeurons = 256;
constexpr int kCycles = 100;        // learning passes over the sample
constexpr int kNetBias = 4;         // colour values are held with 4 extra bits
constexpr int kIntBiasShift = 16;   // frequency and bias precision
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;                   // 1/1024
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int kRadiusBiasShift = 6;
constexpr int kInitRadius = (kNeurons >> 3) << kRadiusBiasShift;  // 32 neurons, biased
constexpr int kRadiusDec = 30;
constexpr int kAlphaBiasShift = 10;
constexpr int kInitAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBias = 1 << (kAlphaBiasShift + kRadBiasShift);
constexpr int kPrimes[] = {499, 491, 487, 503};

struct Network {
    // Structure of arrays so the search over all neurons runs in straight lines.
    int r[kNeurons], g[kNeurons], b[kNeurons];
    int bias[kNeurons], freq[kNeurons];
    int radPower[kNeurons >> 3];

    // The neurons start as a grey ramp: neuron i holds 16 * i, which is level i with the 4 extra
    // bits. Each begins with an equal share of the frequency, 65536 / 256 = 256.
    Network() {
        for (int i = 0; i < kNeurons; ++i) {
            r[i] = g[i] = b[i] = (i << (kNetBias + 8)) / kNeurons;
            freq[i] = kIntBias / kNeurons;
            bias[i] = 0;
        }
    }

    // The neuron closest to the colour, and the one that wins after the bias that keeps rarely chosen
    // neurons in play; updates the frequencies and biases.
    int Contest(int cr, int cg, int cb) {
        int bestDist = 0x7fffffff, bestBiasDist = 0x7fffffff, best = 0, bestBias = 0;
        for (int i = 0; i < kNeurons; ++i) {
            const int dist = std::abs(r[i] - cr) + std::abs(g[i] - cg) + std::abs(b[i] - cb);
            if (dist < bestDist) {
                bestDist = dist;
                best = i;
            }
            // A win takes 65536 from the neuron's bias, which after the shift by 12 makes it look
            // 16 farther away next time, or one colour level in the 4-bit scale.
            const int biasDist = dist - (bias[i] >> (kIntBiasShift - kNetBias));
            if (biasDist < bestBiasDist) {
                bestBiasDist = biasDist;
                bestBias = i;
            }
            const int betaFreq = freq[i] >> kBetaShift;
            freq[i] -= betaFreq;
            bias[i] += betaFreq << kGammaShift;
        }
        // The truly closest neuron is charged for the win, while the biased winner is returned to
        // be moved; the two may differ.
        freq[best] += kBeta;
        bias[best] -= kBetaGamma;
        return bestBias;
    }

    // The neuron covers alpha / 1024 of the way to the colour: at the initial 1024 it lands on it,
    // at 512 it goes half way.
    void MoveOne(int alpha, int i, int cr, int cg, int cb) {
        r[i] -= alpha * (r[i] - cr) / kInitAlpha;
        g[i] -= alpha * (g[i] - cg) / kInitAlpha;
        b[i] -= alpha * (b[i] - cb) / kInitAlpha;
    }

    // Both bounds are exclusive, so up to radius - 1 neurons move on each side and m stays inside
    // radPower even at radius 32. The products fit an int: a is at most 2^18 and a difference at
    // most 255 * 16 = 4080.
    void MoveNeighbours(int radius, int i, int cr, int cg, int cb) {
        const int lo = std::max(i - radius, -1), hi = std::min(i + radius, kNeurons);
        int up = i + 1, down = i - 1, m = 1;
        while (up < hi || down > lo) {
            const int a = radPower[m++];
            if (up < hi) {
                r[up] -= a * (r[up] - cr) / kAlphaRadBias;
                g[up] -= a * (g[up] - cg) / kAlphaRadBias;
                b[up] -= a * (b[up] - cb) / kAlphaRadBias;
                ++up;
            }
            if (down > lo) {
                r[down] -= a * (r[down] - cr) / kAlphaRadBias;
                g[down] -= a * (g[down] - cg) / kAlphaRadBias;
                b[down] -= a * (b[down] - cb) / kAlphaRadBias;
                --down;
            }
        }
    }

    // The pull fades with the square of the distance: at radius 32 a neuron 16 away gets 192/256,
    // three quarters of alpha. Radius 0 skips the loop and with it the division by zero.
    void SetRadPower(int radius, int alpha) {
        for (int i = 0; i < radius; ++i)
            radPower[i] = alpha * (((radius * radius - i * i) * kRadBias) / (radius * radius));
    }

    void Learn(const std::uint8_t* pixels, std::size_t count, int channels, int sampling) {
        const int alphaDec = 30 + (sampling - 1) / 3;
        const std::size_t samples = count / static_cast<std::size_t>(sampling);
        // The number of samples between two cooling steps. With 100000 pixels and sampling 15
        // there are 6666 samples, so alpha and radius shrink after every 66; below 100 samples
        // they shrink after each one.
        std::size_t delta = samples / kCycles;
        if (delta == 0) delta = 1;
        int alpha = kInitAlpha, radiusBiased = kInitRadius;
        int radius = radiusBiased >> kRadiusBiasShift;
        if (radius <= 1) radius = 0;
        SetRadPower(radius, alpha);
        // A prime step that does not divide the picture visits it evenly.
        std::size_t step = 1;
        if (count >= 503) {
            for (int p : kPrimes) {
                step = static_cast<std::size_t>(p);
                if (count % step != 0) break;
            }
        }
        std::size_t pos = 0;
        for (std::size_t n = 0; n < samples;) {
            const std::uint8_t* px = pixels + pos * static_cast<std::size_t>(channels);
            const int cr = px[0] << kNetBias, cg = px[1] << kNetBias, cb = px[2] << kNetBias;
            const int j = Contest(cr, cg, cb);
            MoveOne(alpha, j, cr, cg, cb);
            if (radius) MoveNeighbours(radius, j, cr, cg, cb);
            // The step never exceeds count, since steps above 1 are used only from 503 pixels on,
            // so one subtraction brings pos back into range.
            pos += step;
            while (pos >= count) pos -= count;
            if (++n % delta == 0) {
                // Alpha first drops from 1024 to 994 at sampling 15, where alphaDec is 34. The
                // radius shrinks in its biased form, 2048 to 1980, so that fractions of a neuron
                // are not lost. radPower depends on both and must be recomputed with them.
                alpha -= alpha / alphaDec;
                radiusBiased -= radiusBiased / kRadiusDec;
                radius = radiusBiased >> kRadiusBiasShift;
                if (radius <= 1) radius = 0;
                SetRadPower(radius, alpha);
            }
        }
    }
};

// Nearest entry by squared distance; entries sorted by green so the search stops once green alone is
// farther than the best so far.
class Matcher {
public:
    explicit Matcher(const Palette& palette) {
        int order[256];
        for (int i = 0; i < 256; ++i) order[i] = i;
        std::sort(order, order + 256, [&](int a, int b) { return palette.rgb[a * 3 + 1] < palette.rgb[b * 3 + 1]; });
        for (int k = 0; k < 256; ++k) {
            const int i = order[k];
            r_[k] = palette.rgb[i * 3];
            g_[k] = palette.rgb[i * 3 + 1];
            b_[k] = palette.rgb[i * 3 + 2];
            index_[k] = static_cast<std::uint8_t>(i);
        }
        // start_[green] is the first sorted position whose green is not below it, or 255 if there
        // is none. Greens ascend, so k never has to go back.
        int k = 0;
        for (int green = 0; green < 256; ++green) {
            while (k < 255 && g_[k] < green) ++k;
            start_[green] = k;
        }
    }

    // Walks outwards from the starting position in both directions. Once the best squared distance
    // is 100, a side ends at a green difference of 10, because entries beyond it differ at least
    // as much. The sorted position is turned back into the palette index at the end.
    std::uint8_t Nearest(int r, int g, int b) const {
        int best = 0x7fffffff, bestK = 0;
        for (int up = start_[g], down = up - 1; up < 256 || down >= 0;) {
            if (up < 256) {
                const int dg = g_[up] - g;
                if (dg * dg >= best) {
                    up = 256;
                } else {
                    const int dr = r_[up] - r, db = b_[up] - b, d = dg * dg + dr * dr + db * db;
                    if (d < best) best = d, bestK = up;
                    ++up;
                }
            }
            if (down >= 0) {
                const int dg = g - g_[down];
                if (dg * dg >= best) {
                    down = -1;
                } else {
                    const int dr = r_[down] - r, db = b_[down] - b, d = dg * dg + dr * dr + db * db;
                    if (d < best) best = d, bestK = down;
                    --down;
                }
            }
        }
        return index_[bestK];
    }

private:
    int r_[256], g_[256], b_[256];
    std::uint8_t index_[256];
    int start_[256];
};

}  // namespace

Palette LearnPalette(const std::uint8_t* pixels, std::size_t count, int channels, int sampling) {
    sampling = std::clamp(sampling, 1, 30);
    auto net = std::make_unique<Network>();
    // Too small a picture to sample sparsely is looked at whole.
    if (count < 1509 / 3) sampling = 1;
    // With no pixels the untrained grey ramp becomes the palette, entry i being (i, i, i).
    if (count > 0) net->Learn(pixels, count, channels, sampling);
    Palette palette;
    for (int i = 0; i < kNeurons; ++i) {
        palette.rgb[i * 3 + 0] = static_cast<std::uint8_t>(std::clamp(net->r[i] >> kNetBias, 0, 255));
        palette.rgb[i * 3 + 1] = static_cast<std::uint8_t>(std::clamp(net->g[i] >> kNetBias, 0, 255));
        palette.rgb[i * 3 + 2] = static_cast<std::uint8_t>(std::clamp(net->b[i] >> kNetBias, 0, 255));
    }
    return palette;
}

void RefinePalette(Palette& palette, const std::uint8_t* pixels, std::size_t count, int channels, int rounds) {
    if (count == 0 || rounds <= 0) return;
    // The distinct colours and how often each occurs.
    // A picture of the game has some ten thousand colours; past the table's half only the colours
    // already seen are refined.
    std::size_t slots = 1024;
    while (slots < count * 2 && slots < (1u << 17)) slots <<= 1;
    // Keys use only 24 bits, so 0xffffffff can mark a free slot. The size must be a power of two
    // for the masks below to work.
    std::vector<std::uint32_t> keys(slots, 0xffffffffu), counts(slots, 0);
    std::vector<std::uint32_t> used;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* px = pixels + i * static_cast<std::size_t>(channels);
        const std::uint32_t key = px[0] | (px[1] << 8) | (static_cast<std::uint32_t>(px[2]) << 16);
        std::size_t slot = ((key * 0x9E3779B1u) >> 8) & (slots - 1);
        while (keys[slot] != key && keys[slot] != 0xffffffffu) slot = (slot + 1) & (slots - 1);
        if (keys[slot] == 0xffffffffu) {
            // Reached only at the largest size, 131072 slots, when colour 65537 turns up. Leaving
            // the loop also ends the counting, so later pixels add no weight. Staying at or below
            // half full keeps the probing finite.
            if (used.size() * 2 >= slots) break;  // more colours than the table holds: refine on those seen
            keys[slot] = key;
            used.push_back(static_cast<std::uint32_t>(slot));
        }
        ++counts[slot];
    }
    struct Colour {
        int r, g, b;
        std::uint32_t n;
    };
    std::vector<Colour> colours;
    colours.reserve(used.size());
    for (std::uint32_t slot : used)
        colours.push_back({static_cast<int>(keys[slot] & 0xff), static_cast<int>((keys[slot] >> 8) & 0xff),
                           static_cast<int>((keys[slot] >> 16) & 0xff), counts[slot]});
    if (colours.size() <= 256) {
        // Few enough to keep every colour exactly.
        for (std::size_t i = 0; i < 256; ++i) {
            // Spare entries repeat the last colour; count is above zero here, so there is at least
            // one.
            const Colour& c = colours[std::min(i, colours.size() - 1)];
            palette.rgb[i * 3] = static_cast<std::uint8_t>(c.r);
            palette.rgb[i * 3 + 1] = static_cast<std::uint8_t>(c.g);
            palette.rgb[i * 3 + 2] = static_cast<std::uint8_t>(c.b);
        }
        return;
    }
    std::vector<std::uint8_t> nearest(colours.size());
    for (int round = 0; round < rounds; ++round) {
        // Built anew each round, because the entries have moved since the last one.
        const Matcher matcher(palette);
        double sum[256][3] = {};
        double weight[256] = {};
        std::vector<std::pair<double, std::uint32_t>> worst;  // (weighted error, colour)
        for (std::size_t k = 0; k < colours.size(); ++k) {
            const Colour& c = colours[k];
            const int i = matcher.Nearest(c.r, c.g, c.b);
            nearest[k] = static_cast<std::uint8_t>(i);
            // Each colour counts once per pixel that has it, so the means below are means over
            // pixels, not over distinct colours.
            sum[i][0] += static_cast<double>(c.r) * c.n;
            sum[i][1] += static_cast<double>(c.g) * c.n;
            sum[i][2] += static_cast<double>(c.b) * c.n;
            weight[i] += c.n;
        }
        int empty = 0;
        for (int i = 0; i < 256; ++i) empty += weight[i] == 0;
        if (empty > 0) {
            for (std::size_t k = 0; k < colours.size(); ++k) {
                const Colour& c = colours[k];
                const int i = nearest[k];
                const int dr = palette.rgb[i * 3] - c.r, dg = palette.rgb[i * 3 + 1] - c.g, db = palette.rgb[i * 3 + 2] - c.b;
                // Common colours outrank rare ones: an error of 10 in one channel on 5 pixels
                // scores 500, an error of 20 on one pixel only 400. This must run before the means
                // overwrite the palette the matches were made against.
                const double error = static_cast<double>(dr * dr + dg * dg + db * db) * c.n;
                if (error > 0) worst.emplace_back(error, static_cast<std::uint32_t>(k));
            }
            const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(empty), worst.size());
            std::partial_sort(worst.begin(), worst.begin() + static_cast<std::ptrdiff_t>(take), worst.end(),
                              [](const auto& a, const auto& b) { return a.first > b.first; });
            std::size_t next = 0;
            for (int i = 0; i < 256 && next < take; ++i) {
                if (weight[i] != 0) continue;
                const Colour& c = colours[worst[next++].second];
                // With weight 1 the mean below gives exactly this colour. It also stays in the sum
                // of its old entry for this round, and can match its new entry in the next.
                sum[i][0] = c.r, sum[i][1] = c.g, sum[i][2] = c.b;
                weight[i] = 1;
            }
        }
        for (int i = 0; i < 256; ++i) {
            // An entry with no pixels and no badly matched colour left to take keeps its value,
            // which also avoids dividing by zero.
            if (weight[i] == 0) continue;
            for (int ch = 0; ch < 3; ++ch)
                palette.rgb[i * 3 + ch] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[i][ch] / weight[i]), 0L, 255L));
        }
    }
}

void MapToPalette(const Palette& palette, const std::uint8_t* pixels, std::size_t count, int channels,
                  std::uint8_t* out) {
    const Matcher matcher(palette);
    constexpr std::size_t kCacheSize = 1 << 16;
    // The initial key is no 24-bit colour, so the first use of a slot is a miss.
    std::vector<std::uint32_t> keys(kCacheSize, 0xffffffffu);
    std::vector<std::uint8_t> values(kCacheSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* px = pixels + i * static_cast<std::size_t>(channels);
        const std::uint32_t key = px[0] | (px[1] << 8) | (static_cast<std::uint32_t>(px[2]) << 16);
        const std::size_t slot = ((key * 0x9E3779B1u) >> 16) & (kCacheSize - 1);
        // One colour per slot: a clash overwrites the older colour, which costs another search
        // later but never changes an index, as the whole key is compared.
        if (keys[slot] != key) {
            keys[slot] = key;
            values[slot] = matcher.Nearest(px[0], px[1], px[2]);
        }
        out[i] = values[slot];
    }
}

}  // namespace velnora::gif
