/*
 * Works on straight-alpha images of four bytes per pixel in rows without padding, so pixel (x, y)
 * starts at (y * width + x) * 4. ImageFromSurface and ResizeByArea build new images, while
 * CompositeOver and BleedIntoTransparent change theirs in place.
 */
#include "platform/sdl/rgba_compositing.h"

#include <algorithm>
#include <cmath>

namespace velnora::sdl {

ImageRgba ImageFromSurface(SDL_Surface* surface) {
    ImageRgba image;
    // RGBA32 means the byte order R, G, B, A on any machine. The conversion makes a new surface,
    // freed below; if it fails, the empty image is returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded to a pitch longer than width * 4, so the rows are copied one
        // at a time.
        std::copy_n(bytes + static_cast<std::size_t>(y) * rgba->pitch, rgba->w * 4,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

ImageRgba ResizeByArea(const ImageRgba& source, int width, int height) {
    ImageRgba out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const double sx = static_cast<double>(source.width) / width,
                 sy = static_cast<double>(source.height) / height;
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y * sy),
                  y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * sy)));
        for (int x = 0; x < width; ++x) {
            // Shrinking 10 columns to 4 gives a step of 2.5: target 0 covers columns 0 to 2 and
            // target 1 covers 2 to 4. A column on a boundary counts in full for both.
            const int x0 = static_cast<int>(x * sx),
                      x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * sx)));
            double sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int v = y0; v < std::min(y1, source.height); ++v) {
                for (int u = x0; u < std::min(x1, source.width); ++u, ++count) {
                    const std::uint8_t* p =
                        &source.pixels[(static_cast<std::size_t>(v) * source.width + u) * 4];
                    // An opaque pixel of value 200 beside a transparent black one averages to 200
                    // with alpha 128; unweighted, the colour would fall to 100.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                }
            }
            std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // A wholly transparent footprint has no weight to divide by and keeps the zeros it was
            // created with.
            for (int c = 0; c < 3 && sum[3] > 0; ++c)
                q[c] = static_cast<std::uint8_t>(std::lround(sum[c] / sum[3]));
            q[3] = count ? static_cast<std::uint8_t>(std::lround(sum[3] / count)) : 0;
        }
    }
    return out;
}

void CompositeOver(const ImageRgba& source, ImageRgba& target, int x, int y) {
    // Clips to both images: x = -3 starts at source column 3, and a source 5 wide at x = 8 in a
    // target 10 wide draws columns 0 and 1.
    const int u0 = std::max(0, -x), u1 = std::min(source.width, target.width - x);
    for (int v = std::max(0, -y); v < source.height && y + v < target.height; ++v) {
        const std::uint8_t* s = &source.pixels[(static_cast<std::size_t>(v) * source.width + u0) * 4];
        std::uint8_t* d = &target.pixels[(static_cast<std::size_t>(y + v) * target.width + x + u0) * 4];
        for (int u = u0; u < u1; ++u, s += 4, d += 4) {
            if (s[3] == 0) continue;
            if (d[3] == 0 || s[3] == 255) {  // nothing below, or nothing shows through: a copy
                std::copy_n(s, 4, d);
                continue;
            }
            // The target counts only as far as the source lets it through. White at alpha 128 over
            // opaque black gives da = 127, outA = 255 and a colour of 128; adding outA / 2 rounds
            // to nearest. outA is never 0, since transparent sources were skipped.
            const int sa = s[3], da = d[3] * (255 - sa) / 255;
            const int outA = sa + da;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da + outA / 2) / outA);
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

void BleedIntoTransparent(ImageRgba& image) {
    // Neighbours are read from a copy; otherwise a pixel just filled could feed the next one and
    // smear colour along the scan.
    const std::vector<std::uint8_t> original = image.pixels;
    const auto at = [&](int x, int y) {
        return &original[(static_cast<std::size_t>(y) * image.width + x) * 4];
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (at(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int v = std::max(0, y - 1); v <= std::min(image.height - 1, y + 1); ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(image.width - 1, x + 1); ++u) {
                    if (at(u, v)[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += at(u, v)[c];
                    ++count;
                }
            }
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Alpha stays 0, so the pixel remains invisible. One without visible neighbours keeps
            // its colour.
            for (int c = 0; c < 3 && count > 0; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
}

}  // namespace velnora::sdl
