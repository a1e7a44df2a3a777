#include <SDL_image.h>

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
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) Fail("read", path);
  // Rows of four-byte pixels are never padded.
  const auto* const first = static_cast<const uint8_t*>(surface->pixels);
  return {surface->w, surface->h, {first, first + static_cast<size_t>(surface->h) * surface->pitch}};
}

void Bitmap::Save(const std::filesystem::path& path) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 8 * kPixelBytes,
                                         width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("write", path);
}

}  // namespace yumblet
