/*
 * Provides the pixel and box arithmetic for cutting, shrinking and compositing pictures. Pixels
 * are premultiplied, so tinting, blending and averaging can treat the four channels separately
 * without dividing by alpha. Boxes are half-open: x + width is the first column outside.
 * DrawTinted clips to its target and Crop fills what lies outside with transparency, while Blit
 * expects a fit.
 */
#include "image.h"

#include <algorithm>
#include <vector>

namespace velnora::content {

namespace {

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// Alpha stays as it is and colours can only shrink, so no channel rises above alpha and the pixel
// stays validly premultiplied. Adding 127 rounds to nearest: 200 by 128 gives 25727 / 255 = 100.
std::uint32_t Multiply(std::uint32_t pixel, std::uint32_t rgb) {
    auto scale = [](std::uint32_t value, std::uint32_t by) { return (value * by + 127) / 255; };
    return (pixel & 0xFF000000u) | scale(Channel(pixel, 16), Channel(rgb, 16)) << 16 |
           scale(Channel(pixel, 8), Channel(rgb, 8)) << 8 | scale(Channel(pixel, 0), Channel(rgb, 0));
}

// Source colours already carry their alpha, so only the destination is scaled. With source alpha
// 128, keep is 127 and a destination channel of 200 contributes 100.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t keep = 255 - Channel(src, 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t value = Channel(src, shift) + (Channel(dst, shift) * keep + 127) / 255;
        // The cap stops a sum above 255 from spilling into the next channel's bits.
        out |= std::min<std::uint32_t>(value, 255) << shift;
    }
    return out;
}

}  // namespace

Box VisibleBox(const Image& image) {
    // The limits start inside out, so the first visible pixel sets all four; right still at -1
    // afterwards means there was none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Channel(image.At(x, y), 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Box Union(const Box& a, const Box& b) {
    // Without these two returns an empty box at (0, 0) would stretch the result to the origin.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

Box EvenSized(const Box& box) {
    // The top-left corner stays put: a width of 5 becomes 6, so halving it, as DollPainter::Put
    // does, loses nothing.
    return {box.x, box.y, box.width + box.width % 2, box.height + box.height % 2};
}

Box Scaled(const Box& box, int scale) {
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

Image Crop(const Image& image, const Box& box) {
    Image out(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const int sx = box.x + x, sy = box.y + y;
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) out.At(x, y) = image.At(sx, sy);
        }
    }
    return out;
}

void Blit(const Image& src, Image& dst, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        // Whole rows are copied without clipping, so src must lie entirely inside dst.
        std::copy_n(&src.pixels[static_cast<std::size_t>(row) * src.width], src.width, &dst.At(x, y + row));
    }
}

namespace {

// For each pixel of a row of `to` pixels, the source pixels of a row of `from` it covers and their weights.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// Each span's weights add up to 1. Going from 5 to 2 pixels the step is 2.5: the first span starts
// at 0 with weights 0.4, 0.4, 0.2, the second at 2 with 0.2, 0.4, 0.4. Source pixel 2 is shared
// half and half.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step, end = (i + 1) * step;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(start);
        // The test against `from` keeps a rounded-up end from reaching past the last source pixel.
        for (int s = span.first; s < from && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
            span.weights.push_back(covered / step);
        }
    }
    return spans;
}

}  // namespace

Image Shrink(const Image& src, int width, int height) {
    // An unchanged size returns an exact copy and skips the averaging.
    if (width == src.width && height == src.height) return src;
    Image out(width, height);
    if (src.width <= 0 || src.height <= 0) return out;
    const std::vector<Span> columns = Spans(src.width, width), rows = Spans(src.height, height);
    for (int y = 0; y < height; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span& column = columns[static_cast<std::size_t>(x)];
            double sum[4] = {0, 0, 0, 0};
            for (std::size_t j = 0; j < row.weights.size(); ++j) {
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    const std::uint32_t pixel =
                        src.At(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
                    // Row and column coverage multiply into the share of the area, so halving both
                    // sides gives each of four pixels 0.25.
                    const double w = row.weights[j] * column.weights[i];
                    for (int c = 0; c < 4; ++c) sum[c] += w * Channel(pixel, 8 * c);
                }
            }
            std::uint32_t pixel = 0;
            // Adding 0.5 makes the truncating cast round to nearest, and the clamp keeps the value
            // within its eight bits.
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<std::uint32_t>(std::clamp(sum[c] + 0.5, 0.0, 255.0)) << (8 * c);
            out.At(x, y) = pixel;
        }
    }
    return out;
}

void DrawTinted(const Image& src, Image& dst, int x, int y, std::uint32_t rgb) {
    for (int row = 0; row < src.height; ++row) {
        const int dy = y + row;
        // Parts hanging over an edge are skipped, so x and y may be negative.
        if (dy < 0 || dy >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            const int dx = x + col;
            if (dx < 0 || dx >= dst.width) continue;
            dst.At(dx, dy) = Over(Multiply(src.At(col, row), rgb), dst.At(dx, dy));
        }
    }
}

}  // namespace velnora::content
