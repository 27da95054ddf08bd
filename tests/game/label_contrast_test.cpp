// Every label the player meets stands out from what is drawn behind it: 4.5:1 for small text and 3:1
// for large text (24 units and more, or 18.7 bold), as the web's accessibility guidelines ask.
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text.h"
#include "game_fixture.h"
#include "screen_tour.h"

namespace velnora::testing {
namespace {

// Undoes the sRGB curve of one channel given as 0 to 1, so that brightness can be added up. A
// channel of 0.5 comes out as about 0.214, much darker than its number suggests.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black gives 0.
double Luminance(double r, double g, double b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

// The order of the two does not matter. White against black gives 1.05 / 0.05 = 21, and equal
// colours give 1.
double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour drawn most often in the rectangle among those far from the text's own colour: what the
// letters stand on.
std::tuple<double, double, double> Behind(const ImageRgb& screen, const Rect& r, const Color& text) {
    std::map<int, int> counts;
    std::map<int, std::tuple<double, double, double>> sums;
    for (int y = 0; y < screen.height; ++y) {
        // Image rows run downwards from the top while world rectangles are measured upwards from
        // the middle of the screen; the half aims at the pixel's centre. In a picture 1280 high,
        // row 0 lies at 639.5.
        const float cy = screen.height / 2.0f - y - 0.5f;
        if (std::abs(cy - r.cy) > r.h / 2) continue;
        for (int x = 0; x < screen.width; ++x) {
            const float cx = x + 0.5f - screen.width / 2.0f;
            if (std::abs(cx - r.cx) > r.w / 2) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * screen.width + x) * 3;
            const double c[3] = {screen.pixels[i] / 255.0, screen.pixels[i + 1] / 255.0,
                                 screen.pixels[i + 2] / 255.0};
            // A small total difference counts as the letters themselves or their soft edges. For
            // black text, a pixel of 0.1 in each channel differs by 0.3 and is left out.
            if (std::abs(c[0] - text.r) + std::abs(c[1] - text.g) + std::abs(c[2] - text.b) < 0.45) continue;
            // Near colours share a group. A full channel gives 8, which still fits its four bits,
            // so the channels never overlap in the key.
            const int key = (int(c[0] * 8) << 8) | (int(c[1] * 8) << 4) | int(c[2] * 8);
            ++counts[key];
            auto& [sr, sg, sb] = sums[key];
            sr += c[0], sg += c[1], sb += c[2];
        }
    }
    int best = -1, most = 0;
    for (const auto& [key, n] : counts)
        if (n > most) most = n, best = key;
    // Nothing differs enough from the text, so its own colour is returned. The ratio is then 1 and
    // the label is reported.
    if (best < 0) return {text.r, text.g, text.b};
    const auto [sr, sg, sb] = sums[best];
    return {sr / most, sg / most, sb / most};
}

// The labels of the top-most layer shown now that fall short.
std::vector<std::string> ShortLabels(Game& game, const std::string& screenName, GameObject* top) {
    const ImageRgb screen = game.H().Screenshot();
    std::vector<std::string> out;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
        if (auto* text = o.GetComponent<Text>();
            text && !text->text.empty() && text->color.a > 0.5f && !text->RenderedInColour()) {
            const auto [r, g, b] = Behind(screen, o.WorldRect(), text->color);
            const double ratio =
                ContrastRatio(Luminance(text->color.r, text->color.g, text->color.b), Luminance(r, g, b));
            // Best-fit text may shrink, so it is judged by the smallest size it can take, which
            // asks for the stricter ratio when in doubt.
            const float smallest = text->bestFit ? text->minSize : text->fontSize;
            const bool large = smallest >= 24 || (text->bold && smallest >= 18.7f);
            if (ratio < (large ? 3.0 : 4.5)) {
                std::ostringstream line;
                line << screenName << ": " << o.Name() << " \"" << text->text << "\" "
                     << std::round(ratio * 10) / 10 << ":1 on " << r << "," << g << "," << b;
                out.push_back(line.str());
            }
        }
        for (const auto& child : o.Children()) visit(*child);
    };
    if (top)
        visit(*top);
    else
        game.E().ForEachRoot([&](GameObject& root) { visit(root); });
    return out;
}

// Failures from the whole tour are gathered before the one check, so a single run lists them all.
TEST(LabelContrastTest, EveryLabelStandsOutFromWhatIsBehindIt) {
    std::vector<std::string> failing;
    TourScreens([&failing](Game& game, const std::string& screen, GameObject* top) {
        const auto more = ShortLabels(game, screen, top);
        failing.insert(failing.end(), more.begin(), more.end());
    });
    std::ostringstream all;
    for (const std::string& f : failing) all << f << "\n";
    EXPECT_TRUE(failing.empty()) << all.str();
}

}  // namespace
}  // namespace velnora::testing
