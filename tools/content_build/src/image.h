#pragma once

#include <cstdint>
#include <vector>

namespace velnora::content {

// Pixels as cairo keeps them: 32-bit ARGB, alpha premultiplied, one word per pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

// The smallest box holding every pixel that is not fully transparent; empty for a blank image.
Box VisibleBox(const Image& image);

// The smallest box holding both; an empty box adds nothing.
Box Union(const Box& a, const Box& b);

// Grows the box by at most one pixel on the right and bottom so that its centre falls on a whole pixel,
// which keeps catalogue positions exact.
Box EvenSized(const Box& box);

Box Scaled(const Box& box, int scale);

// Pixels outside the image read as transparent.
Image Crop(const Image& image, const Box& box);

// Copies src into dst with its top-left corner at (x, y); no blending.
void Blit(const Image& src, Image& dst, int x, int y);

// The image made smaller (or kept at its size) by averaging, for every pixel of the result, the source pixels
// it covers, weighted by how much of each it covers; premultiplied alpha keeps edges free of dark fringes.
Image Shrink(const Image& src, int width, int height);

// Draws src over dst at (x, y) after multiplying it by an opaque colour (0xRRGGBB), as a vertex colour does.
void DrawTinted(const Image& src, Image& dst, int x, int y, std::uint32_t rgb);

}  // namespace velnora::content
