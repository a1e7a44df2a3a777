#include "packing.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace yumblet {
namespace {

// Every graphics card that can run the game takes textures of this size.
constexpr int kMaxPageSide = 4096;
constexpr int kWidthStep = 64;

// A page being filled from the top, which remembers how far down each column is taken.
class Skyline {
 public:
  explicit Skyline(int width) : taken_(width) {}

  // Puts the box as high as it goes, and tells whether it fits.
  bool Place(Box& box) {
    int bestX = 0;
    int bestY = kMaxPageSide;
    for (int x = 0; x + box.width <= std::ssize(taken_); ++x) {
      if (x > 0 && taken_[x] == taken_[x - 1]) continue;
      const int y = *std::max_element(taken_.begin() + x, taken_.begin() + x + box.width);
      if (y < bestY) bestX = x, bestY = y;
    }
    if (bestY + box.height > kMaxPageSide) return false;
    box.x = bestX;
    box.y = bestY;
    std::fill_n(taken_.begin() + box.x, box.width, box.y + box.height);
    used = {std::max(used.width, box.x + box.width), std::max(used.height, box.y + box.height)};
    return true;
  }

  PageSize used;

 private:
  std::vector<int> taken_;
};

// Puts on one page what fits; the other boxes are left without a page.
PageSize Fill(const std::vector<Box*>& boxes, int page, int width) {
  Skyline skyline(width);
  for (Box* box : boxes) box->page = skyline.Place(*box) ? page : -1;
  return skyline.used;
}

bool IsPlaced(const Box* box) { return box->page >= 0; }

// The width at which the page leaves the fewest boxes over, and then is smallest.
int BestWidth(const std::vector<Box*>& boxes) {
  std::vector<std::pair<std::pair<long, int>, int>> trials;
  for (int width = kWidthStep; width <= kMaxPageSide; width += kWidthStep) {
    const PageSize size = Fill(boxes, 0, width);
    trials.push_back({{-std::ranges::count_if(boxes, IsPlaced), size.width * size.height}, width});
  }
  return std::ranges::min(trials).second;
}

}  // namespace

std::vector<PageSize> Pack(std::vector<Box*> boxes) {
  std::ranges::sort(boxes, std::greater(), [](const Box* box) { return std::pair(box->height, box->width); });
  std::vector<PageSize> pages;
  while (!boxes.empty()) {
    pages.push_back(Fill(boxes, static_cast<int>(pages.size()), BestWidth(boxes)));
    if (std::erase_if(boxes, IsPlaced) == 0) throw std::runtime_error("A picture is too large: lower its data-scale");
  }
  return pages;
}

}  // namespace yumblet
