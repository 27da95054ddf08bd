#include "likeness.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velnora::content {

namespace {

// The grid has this many cells along the longer side of the pair's box, whatever its size: items are told
// apart as their thumbnails are, so a mouth's curve counts as much as a coat's collar.
constexpr int kGridCells = 32;
constexpr double kBackdrop = 0.5;    // the grey a picture is seen over
constexpr double kMinCoverage = 0.05;  // a cell counts where either picture covers this much of it

using Lab = std::array<double, 3>;

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

Lab ToLab(double r, double g, double b) {
    r = Linear(r), g = Linear(g), b = Linear(b);
    const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

struct Cell {
    Lab colour;
    double coverage = 0;
};

// The picture's cells over `region` of the board: the average of its pixels over the backdrop.
std::vector<Cell> Cells(const Image& picture, const Box& onBoard, const Box& region, int cell) {
    const int columns = (region.width + cell - 1) / cell, rows = (region.height + cell - 1) / cell;
    std::vector<std::array<double, 4>> sums(static_cast<std::size_t>(columns) * rows, {0, 0, 0, 0});
    for (int y = 0; y < picture.height; ++y) {
        const int row = (onBoard.y + y - region.y) / cell;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            if ((p >> 24) == 0) continue;
            auto& sum = sums[static_cast<std::size_t>(row) * columns + (onBoard.x + x - region.x) / cell];
            for (int c = 0; c < 4; ++c) sum[c] += ((p >> (24 - 8 * c)) & 0xFFu) / 255.0;
        }
    }
    std::vector<Cell> cells;
    cells.reserve(sums.size());
    for (const auto& [alpha, r, g, b] : sums) {
        const double area = static_cast<double>(cell) * cell, a = alpha / area;
        // premultiplied colour over the backdrop
        cells.push_back({ToLab(r / area + kBackdrop * (1 - a), g / area + kBackdrop * (1 - a),
                               b / area + kBackdrop * (1 - a)),
                         a});
    }
    return cells;
}

}  // namespace

double PictureDistance(const Image& a, const Box& onBoardA, const Image& b, const Box& onBoardB) {
    const Box region = Union(onBoardA, onBoardB);
    if (region.Empty()) return 0;
    const int cell = std::max(1, (std::max(region.width, region.height) + kGridCells - 1) / kGridCells);
    const std::vector<Cell> first = Cells(a, onBoardA, region, cell), second = Cells(b, onBoardB, region, cell);
    double total = 0;
    int counted = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (std::max(first[i].coverage, second[i].coverage) < kMinCoverage) continue;
        const Lab &p = first[i].colour, &q = second[i].colour;
        total += std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
        ++counted;
    }
    return counted == 0 ? 0 : total / counted;
}

// Animated items are told apart by any of their frames: frame i of one against frame i of the other, the
// shorter cycle repeated, and the most different frames count.
double ItemDistance(const LikenessPicture& a, const LikenessPicture& b) {
    const std::size_t frames = std::max(a.frames.size(), b.frames.size());
    double most = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const LikenessFrame &p = a.frames[i % a.frames.size()], &q = b.frames[i % b.frames.size()];
        most = std::max(most, PictureDistance(*p.picture, p.onBoard, *q.picture, q.onBoard));
    }
    return most;
}

std::vector<LikenessPair> PairsByLikeness(const std::vector<LikenessPicture>& pictures) {
    std::vector<LikenessPair> pairs;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            pairs.push_back({pictures[i].code, pictures[j].code, ItemDistance(pictures[i], pictures[j])});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const LikenessPair& x, const LikenessPair& y) { return x.distance < y.distance; });
    return pairs;
}

}  // namespace velnora::content
