/*
 * Moves bitmaps between PNG files and memory through SDL surfaces, and does the pixel arithmetic
 * in place. Loading and saving deal in straight alpha while Halve expects premultiplied pixels, so
 * shrinking a loaded picture for saving takes Premultiply, Halve and Unpremultiply, in that order.
 */
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/assets/texture.h"

namespace yumblet {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = 4;

[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& path) {
  throw std::runtime_error("Cannot " + action + " " + path.string() + ": " + SDL_GetError());
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& path) {
  Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
  // IMG_Load may give another pixel format, such as a palette. A failed conversion leaves the
  // surface null, and so ends in the same throw as a failed read.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) Fail("read", path);
  // Rows of four-byte pixels are never padded.
  const auto* const first = static_cast<const uint8_t*>(surface->pixels);
  return {surface->w, surface->h, {first, first + static_cast<size_t>(surface->h) * surface->pitch}};
}

void Bitmap::Save(const std::filesystem::path& path) const {
  // The surface borrows the pixels without copying them, so the bitmap must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 8 * kPixelBytes,
                                         width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("write", path);
}

void Premultiply(Bitmap& bitmap) {
  uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kPixelBytes) {
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

void Unpremultiply(Bitmap& bitmap) {
  uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kPixelBytes) {
    // Alpha 0 would divide by zero, and Premultiply has already turned such a pixel's colours to
    // 0.
    if (pixel[3] == 255 || pixel[3] == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // The cap catches a channel greater than its alpha. The way back is not exact: 100 at alpha
      // 128 gives (25500 + 64) / 128 = 199, where 200 went in.
      pixel[channel] = std::min((pixel[channel] * 255 + pixel[3] / 2) / pixel[3], 255);
    }
  }
}

void Halve(Bitmap& bitmap) {
  // Taken before the width is halved, since the source rows keep their old spacing. A row of 5
  // pixels stays 20 bytes long, and its fifth pixel is skipped.
  const size_t pitch = static_cast<size_t>(bitmap.width) * kPixelBytes;
  bitmap.width /= 2;
  bitmap.height /= 2;
  // Writing into the source works because the target never gets ahead of the bytes still to be
  // read.
  uint8_t* target = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* upper = bitmap.pixels.data() + pitch * 2 * y;
    for (int x = 0; x < bitmap.width; ++x, upper += 2 * kPixelBytes) {
      for (int at = 0; at < kPixelBytes; ++at)
        *target++ = (upper[at] + upper[at + 4] + upper[pitch + at] + upper[pitch + at + 4] + 2) / 4;
    }
  }
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * kPixelBytes);
}

}  // namespace yumblet
