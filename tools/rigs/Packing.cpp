/*
 * Packs boxes by trying one page width after another and keeping the smallest page. packInto does
 * a single width and reports the extent really used, which may be narrower. pack compares those
 * areas; on a tie the wider attempt, tried first, stays.
 */
#include "rigs/Packing.h"

#include <algorithm>
#include <limits>

namespace assets {
namespace {

constexpr int widthStep = 32;

// Drops each box, tallest first, into the lowest place along the skyline of those before it.
std::optional<Packing> packInto(int width, const std::vector<PixelBox>& sizes) {
    Packing packing{.boxes = sizes};
    std::vector<PixelBox*> order;
    // Sorting pointers leaves the boxes themselves in the caller's order.
    for (PixelBox& box : packing.boxes) order.push_back(&box);
    std::ranges::stable_sort(order, std::greater{}, &PixelBox::height);

    std::vector<int> skyline(width, 0);
    for (PixelBox* box : order) {
        if (box->width > width) return std::nullopt;
        box->y = std::numeric_limits<int>::max();
        for (int x = 0; x + box->width <= width; ++x) {
            // Elsewhere, moving one column left never raises the box. On a skyline of 5 5 2 2, a
            // box 2 wide is tried at 0 and at 2, and lands at height 2.
            if (x > 0 && skyline[x] >= skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + box->width);
            if (y < box->y) *box = {x, y, box->width, box->height};
        }
        std::fill_n(skyline.begin() + box->x, box->width, box->y + box->height);
        packing.width = std::max(packing.width, box->x + box->width);
        packing.height = std::max(packing.height, box->y + box->height);
    }
    return packing;
}

}  // namespace

std::optional<Packing> pack(const std::vector<PixelBox>& sizes, int largestSide) {
    std::optional<Packing> best;
    for (int width = largestSide; width > 0; width -= widthStep) {
        auto packing = packInto(width, sizes);
        if (!packing || packing->height > largestSide) continue;
        if (!best || packing->width * packing->height < best->width * best->height) best = std::move(packing);
    }
    return best;
}

}  // namespace assets
