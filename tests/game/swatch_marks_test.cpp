// The colour panel's swatches are told apart without their colours: the worn one carries a ring and a
// tick and its name shows, and neighbours stay apart to eyes without red or green cones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/swatches.h"
#include "editor/item_colour_panel.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

ItemColourPanel& OpenPanel(Game& game) {
    GameController& gc = game.Editor();
    gc.OnClickCategory(kTops);
    game.H().Frames(1);
    game.TapItem(gc, 0);
    game.H().Seconds(0.5);
    game.Tap("ButtonItemColour");
    game.H().Seconds(0.5);
    return *game.E().Find("ItemColourPanel")->GetComponent<ItemColourPanel>();
}

// The swatches whose mark shows.
std::vector<std::string> Marked(Game& game) {
    std::vector<std::string> out;
    for (int i = 0; i < kSwatchCount; ++i) {
        const std::string name = "Swatch_" + std::to_string(i);
        const GameObject* mark = game.Find(name)->FindChild("Selected");
        if (mark && mark->ActiveInHierarchy() && mark->FindChild("Tick")->ActiveInHierarchy())
            out.push_back(name);
    }
    return out;
}

TEST(SwatchMarks, TheWornSwatchCarriesARingAndATickAndItsName) {
    Game game;
    ItemColourPanel& panel = OpenPanel(game);
    const Text* name = game.Find("Txt_ColourName")->GetComponent<Text>();
    game.Tap("Swatch_5");
    EXPECT_EQ(Marked(game), std::vector<std::string>{"Swatch_5"});
    EXPECT_EQ(name->text, kSwatches[5].name);
    // A swatch's colour typed in is that swatch: marked and named.
    panel.OnHexEntered(HexColour(kSwatches[40].rgb));
    EXPECT_EQ(Marked(game), std::vector<std::string>{"Swatch_40"});
    EXPECT_EQ(name->text, kSwatches[40].name);
    panel.OnHexEntered("#123456");  // no swatch's colour: none marked, the colour named by its number
    EXPECT_EQ(Marked(game), std::vector<std::string>{});
    EXPECT_EQ(name->text, "#123456");
}

// Machado, Oliveira and Fernandes' matrices for full protanopia and deuteranopia, on linear RGB.
constexpr double kProtan[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double kDeutan[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as the eye the matrix stands for sees it, in CIELAB (D65).
std::array<double, 3> SeenLab(const Color& c, const double (&m)[3][3]) {
    const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Apart(const Color& a, const Color& b, const double (&m)[3][3]) {
    const auto p = SeenLab(a, m), q = SeenLab(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Side by side or one above the other in the panel as drawn, every pair of swatches differs by at least
// 12 CIELAB units under either simulation (below 10 the pale pairs, Rose and Blush or Periwinkle and
// Lavender, read as one).
TEST(SwatchMarks, NeighbouringSwatchesStayApartWithoutRedOrGreenCones) {
    constexpr double kLeastApart = 12;
    Game game;
    OpenPanel(game);
    struct Shown {
        Rect at;
        Color colour;
        std::string name;
    };
    std::vector<Shown> swatches;
    for (int i = 0; i < kSwatchCount; ++i) {
        const GameObject* b = game.Find("Swatch_" + std::to_string(i));
        swatches.push_back(
            {b->WorldRect(), b->FindChild("Swatch")->GetComponent<Image>()->color, kSwatches[i].name});
    }
    std::vector<std::string> alike;
    for (const Shown& a : swatches)
        for (const Shown& b : swatches) {
            const float dx = b.at.cx - a.at.cx, dy = b.at.cy - a.at.cy;
            const bool next = (std::abs(dx - a.at.w) < 8 && std::abs(dy) < 1) ||
                              (std::abs(dy + a.at.h) < 8 && std::abs(dx) < 1);
            if (!next) continue;
            for (const auto* m : {&kProtan, &kDeutan})
                if (Apart(a.colour, b.colour, *m) < kLeastApart)
                    alike.push_back(a.name + " beside " + b.name);
        }
    EXPECT_EQ(alike, std::vector<std::string>{});
}

}  // namespace
}  // namespace velnora::testing
