/*
 * Places rectangles on pages, either many to a page in shelves or one to a page. Pack sorts
 * indices by height and feeds the sizes to one PageFiller, whose open shelf and last page carry
 * over between Place calls, so the order of the calls decides the layout. Each placement is stored
 * under its original index, and the pages are moved out last.
 */
#include "packer.h"

#include <algorithm>
#include <numeric>

namespace velnora::content {

namespace {

struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
};

class PageFiller {
  public:
    PageFiller(int maxSide, int padding) : maxSide_(maxSide), padding_(padding) {}

    Placement Place(Size size) {
        // A page ends in padding too: a rectangle fits when it, its padding and the closing padding do.
        const int w = size.width + padding_, h = size.height + padding_;
        // With maxSide 64 and padding 2, a rectangle 20 wide takes 22: two fit, and a third needs
        // 44 + 22 + 2 = 68, so it opens a new shelf. An empty shelf accepts even one that is too
        // wide.
        if (shelf_.used + w + padding_ > maxSide_ && shelf_.used > 0) NextShelf();
        // On a page's first shelf a new page would gain nothing, so a rectangle that is too tall
        // stays and stretches the page.
        if (shelf_.y + std::max(h, shelf_.height) + padding_ > maxSide_ && shelf_.y > 0) NextPage();
        const Placement placement{static_cast<int>(pages_.size()) - 1, shelf_.used + padding_,
                                  shelf_.y + padding_};
        shelf_.used += w;
        shelf_.height = std::max(shelf_.height, h);
        Size& page = pages_.back();
        page.width = std::max(page.width, shelf_.used + padding_);
        page.height = std::max(page.height, shelf_.y + shelf_.height + padding_);
        return placement;
    }

    std::vector<Size> Pages() && { return std::move(pages_); }

  private:
    void NextShelf() { shelf_ = {shelf_.y + shelf_.height, 0, 0}; }
    void NextPage() {
        pages_.push_back({});
        shelf_ = {};
    }

    int maxSide_;
    int padding_;
    Shelf shelf_;
    // Place writes to the last page, so one must exist from the start; packing no sizes returns a
    // single 0 x 0 page.
    std::vector<Size> pages_{Size{}};
};

}  // namespace

Packing Pack(const std::vector<Size>& sizes, int maxSide, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    PageFiller filler(maxSide, padding);
    Packing packing;
    packing.placements.resize(sizes.size());
    for (std::size_t index : order) packing.placements[index] = filler.Place(sizes[index]);
    packing.pages = std::move(filler).Pages();
    return packing;
}

Packing PackAlone(const std::vector<Size>& sizes, int padding) {
    Packing packing;
    for (const Size& size : sizes) {
        packing.placements.push_back({static_cast<int>(packing.pages.size()), padding, padding});
        packing.pages.push_back({size.width + 2 * padding, size.height + 2 * padding});
    }
    return packing;
}

}  // namespace velnora::content
