#pragma once

#include <cstdint>
#include <vector>

namespace yumblet {

// One byte to a pixel, the top row first.
struct GreyImage {
  uint8_t& At(int x, int y) { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Turns a shape's coverage into an image `shrink` times smaller, whose values tell how far the shape's edge is: the
// middle value lies on the edge, and the extremes `reach` of the smaller pixels outside and inside it. Such a field can
// be drawn sharp at any size, and grown into a round outline. `shrink` is odd, and divides the width and the height.
GreyImage DistanceField(const GreyImage& coverage, int shrink, int reach);

}  // namespace yumblet
