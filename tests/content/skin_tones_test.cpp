// The skin tones: enough of them, from very light to deep, and none a player could take for another.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "manifest.h"

namespace velnora::content::test {
namespace {

using Lab = std::array<double, 3>;

// Reads the digits of "#RRGGBB" from position 1 on and turns them into CIE Lab, where a distance
// is closer to what the eye sees than in RGB. White comes out at lightness 100: y is 1, so 116 * 1
// - 16. A string that is too short or not hexadecimal can make substr or stoi throw.
Lab ToLab(const std::string& hex) {
    std::array<double, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        // The weights below apply to linear light, so the sRGB curve has to be undone first.
        rgb[i] = c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
    }
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double v) { return v > 0.008856 ? std::cbrt(v) : 7.787 * v + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const Lab& a, const Lab& b) {
    return std::sqrt(std::pow(a[0] - b[0], 2) + std::pow(a[1] - b[1], 2) + std::pow(a[2] - b[2], 2));
}

TEST(SkinTones, TwentyFourOrMoreFromVeryLightToDeepAndNeighboursDistinct) {
    Result<AreaManifest> area =
        ReadManifest(std::filesystem::path(VELNORA_CONTENT_DIR) / "Y_skin_colours" / "manifest.json");
    ASSERT_TRUE(area.Ok()) << area.error;
    std::vector<Lab> tones;
    for (const ManifestItem& item : area.value->items) tones.push_back(ToLab(item.colour));
    ASSERT_GE(tones.size(), 24u);
    // Each starts at the far end of the 0 to 100 lightness scale, so the first tone sets both.
    double lightest = 0, deepest = 100;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        lightest = std::max(lightest, tones[i][0]);
        deepest = std::min(deepest, tones[i][0]);
        // Tone 0 has no tone before it, and the unsigned i - 1 would wrap round.
        if (i > 0) {
            EXPECT_GE(Difference(tones[i], tones[i - 1]), 6.0) << "tones " << i - 1 << " and " << i;
        }
        // j stays below i, so a pair is measured once; neighbours have to pass both limits.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Difference(tones[i], tones[j]), 4.0) << "tones " << j << " and " << i;
        }
    }
    EXPECT_GT(lightest, 90);
    EXPECT_LT(deepest, 25);
}

}  // namespace
}  // namespace velnora::content::test
