// velnora-app-icons: the browser app's icons, cut from the game's own art: the round badge at the top of
// the intro's logo, at 2x. Writes into OUT_DIR icon-192.png and icon-512.png (the badge alone on
// transparency), icon-maskable-512.png (the badge inside the middle 80 % on the badge's pink, which a
// phone may cut to any shape) and favicon.png (32 pixels).
//     velnora-app-icons ASSETS_DIR OUT_DIR
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/png.h"

namespace {

using namespace velnora;

constexpr std::uint8_t kPink[4] = {0xf6, 0xc3, 0xd5, 0xff};  // the badge's ring
constexpr float kMaskableShare = 0.78f;                      // of the maskable icon's side the badge spans
constexpr float kBadgeShare = 0.91f;  // of the logo's width the badge's square spans (the lettering is below)

std::optional<Bytes> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The square at the top middle of the logo's still picture (its badge), from the 2x file.
std::optional<ImageRgba> Badge(const std::string& assets) {
    const auto index = Read(assets + "/index/Screens.json");
    if (!index) return std::nullopt;
    const auto json = nlohmann::json::parse(index->begin(), index->end(), nullptr, false);
    const auto& still =
        json.value("Screens/IntroLogo", nlohmann::json::object()).value("still", nlohmann::json::object());
    const auto rect = still.value("rect", std::vector<int>{});
    const auto bytes = Read(assets + "/" + still.value("texture", std::string()) + "@2x.png");
    if (rect.size() != 4 || !bytes) return std::nullopt;
    const int side = static_cast<int>(std::lround(rect[2] * 2 * kBadgeShare));
    return DecodePngRect(*bytes, {rect[0] * 2 + (rect[2] * 2 - side) / 2, rect[1] * 2, side, side});
}

// Each target pixel is the average of the source pixels it covers, weighted by alpha (so that no dark
// fringe comes from the transparent pixels' colour), drawn at `at` with side `side` on `out`.
void DrawScaled(const ImageRgba& from, ImageRgba& out, int at, int side) {
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int x0 = x * from.width / side, x1 = std::max(x0 + 1, (x + 1) * from.width / side);
            const int y0 = y * from.height / side, y1 = std::max(y0 + 1, (y + 1) * from.height / side);
            double sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p =
                        &from.pixels[(static_cast<std::size_t>(sy) * from.width + sx) * 4];
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] * (p[3] / 255.0);
                    sum[3] += p[3];
                }
            const double n = static_cast<double>((x1 - x0) * (y1 - y0));
            const double alpha = sum[3] / n / 255.0;
            std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(at + y) * out.width + at + x) * 4];
            // Over what is there already (the maskable icon's pink).
            for (int k = 0; k < 3; ++k) {
                const double colour = alpha > 0 ? sum[k] / n / alpha : 0;
                q[k] = static_cast<std::uint8_t>(
                    std::lround(colour * alpha + q[k] * (q[3] / 255.0) * (1 - alpha)));
            }
            const double under = q[3] / 255.0;
            const double total = alpha + under * (1 - alpha);
            if (total > 0)
                for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>(std::lround(q[k] / total));
            q[3] = static_cast<std::uint8_t>(std::lround(255 * total));
        }
}

ImageRgba Icon(const ImageRgba& badge, int side, bool maskable) {
    ImageRgba out{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 0)};
    if (!maskable) {
        DrawScaled(badge, out, 0, side);
        return out;
    }
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) std::copy(kPink, kPink + 4, &out.pixels[i]);
    const int inner = static_cast<int>(std::lround(side * kMaskableShare));
    DrawScaled(badge, out, (side - inner) / 2, inner);
    return out;
}

bool Write(const std::string& path, const ImageRgba& image) {
    const Bytes png = EncodePng(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velnora-app-icons ASSETS_DIR OUT_DIR\n";
        return 2;
    }
    const auto badge = Badge(argv[1]);
    if (!badge) {
        std::cerr << "velnora-app-icons: no logo in " << argv[1] << "\n";
        return 1;
    }
    const std::string out = argv[2];
    const bool written = Write(out + "/icon-192.png", Icon(*badge, 192, false)) &&
                         Write(out + "/icon-512.png", Icon(*badge, 512, false)) &&
                         Write(out + "/icon-maskable-512.png", Icon(*badge, 512, true)) &&
                         Write(out + "/favicon.png", Icon(*badge, 32, false));
    return written ? 0 : 1;
}
