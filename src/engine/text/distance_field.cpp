#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace yumblet {
namespace {

// A pixel's squared distance as it counts for another that many steps along the line. For its close neighbours, an edge
// inside the pixel itself is taken to lie along that line; in every other case, across it.
float SeenFrom(float squared, float steps) {
  return squared + steps * steps + (squared < 1 && steps <= 2 ? 2 * steps * std::sqrt(squared) : 0);
}

// For each pixel, the squared distance to the nearest ink, or to the nearest gap. Only distances up to `reach` are
// exact. A partly covered pixel has the edge inside it, as far from its centre as its coverage is from a half.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toInk, int shrink, int reach) {
  const auto far = static_cast<float>(4 * reach * reach);
  std::vector<float> seeds(coverage.pixels.size());
  std::ranges::transform(coverage.pixels, seeds.begin(), [toInk, far](uint8_t value) {
    const float share = static_cast<float>(toInk ? value : 255 - value) / 255;
    return share > 0 ? (1 - share) * (1 - share) : far;
  });

  // The search is split into one along the columns and one along the rows, and made only for the pixels that are kept.
  const auto nearest = [reach, far](const float* line, int stride, int length, int at) {
    float best = far;
    for (int step = 0; step <= reach && static_cast<float>(step * step) < best; ++step) {
      const float before = at - step >= 0 ? line[(at - step) * stride] : far;
      const float after = at + step < length ? line[(at + step) * stride] : far;
      best = std::min(best, SeenFrom(std::min(before, after), static_cast<float>(step)));
    }
    return best;
  };
  std::vector<float> distances;
  std::vector<float> row(coverage.width);
  for (int y = shrink / 2; y < coverage.height; y += shrink) {
    for (int x = 0; x < coverage.width; ++x) row[x] = nearest(&seeds[x], coverage.width, coverage.height, y);
    for (int x = shrink / 2; x < coverage.width; x += shrink)
      distances.push_back(nearest(row.data(), 1, coverage.width, x));
  }
  return distances;
}

}  // namespace

GreyImage DistanceField(const GreyImage& coverage, int shrink, int reach) {
  const std::vector<float> toInk = SquaredDistances(coverage, true, shrink, reach * shrink);
  const std::vector<float> toGap = SquaredDistances(coverage, false, shrink, reach * shrink);
  GreyImage field{coverage.width / shrink, coverage.height / shrink, std::vector<uint8_t>(toInk.size())};
  for (size_t index = 0; index < toInk.size(); ++index) {
    const float depth = toGap[index] > toInk[index] ? std::sqrt(toGap[index]) - 0.5F : 0.5F - std::sqrt(toInk[index]);
    field.pixels[index] = std::lround(127.5F * (1 + std::clamp(depth / static_cast<float>(reach * shrink), -1.F, 1.F)));
  }
  return field;
}

}  // namespace yumblet
