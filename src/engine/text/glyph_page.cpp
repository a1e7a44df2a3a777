/*
 * Packs boxes from left to right into rows of a fixed square and puts off drawing them. Reserving
 * only queues a booking; asking for the pixels draws the queue into a grey image that is kept
 * between calls.
 */
#include "engine/text/glyph_page.h"

#include <algorithm>
#include <utility>

namespace yumblet {
namespace {

// Room for every letter, digit and sign of both fonts.
constexpr int kSide = 1024;

}  // namespace

std::optional<Rect> GlyphPage::Reserve(int width, int height, std::function<GreyImage()> draw) {
  // With 1000 pixels taken, a glyph 40 wide opens a new row, below the tallest glyph of the old
  // one.
  if (rowWidth_ + width > kSide) {
    rowTop_ += std::exchange(rowHeight_, 0);
    rowWidth_ = 0;
  }
  if (rowTop_ + height > kSide) return std::nullopt;
  const Vec2 corner(rowWidth_, rowTop_);
  undrawn_.push_back({rowWidth_, rowTop_, std::move(draw)});
  rowWidth_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  ++revision;
  return Rect{corner / Vec2(kSide), (corner + Vec2(width, height)) / Vec2(kSide)};
}

Bitmap GlyphPage::Pixels(Detail /*detail*/) {
  if (image_.pixels.empty()) image_ = {kSide, kSide, std::vector<uint8_t>(size_t{kSide} * kSide)};
  // Emptying the queue here means that each booking is drawn once.
  for (const Booking& booking : std::exchange(undrawn_, {})) {
    GreyImage glyph = booking.draw();
    for (int y = 0; y < glyph.height; ++y)
      std::copy_n(&glyph.At(0, y), glyph.width, &image_.At(booking.x, booking.y + y));
  }
  // White throughout, with the coverage as alpha, so that a tint can colour it.
  Bitmap bitmap{kSide, kSide, std::vector<uint8_t>(image_.pixels.size() * 4, 255)};
  for (size_t index = 0; index < image_.pixels.size(); ++index) bitmap.pixels[index * 4 + 3] = image_.pixels[index];
  return bitmap;
}

}  // namespace yumblet
