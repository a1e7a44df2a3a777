#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/geometry.h"

namespace yumblet {

// Pixels in memory: four bytes each (red, green, blue, alpha; not premultiplied), the top row first.
struct Bitmap {
  // These two read and write PNG, and throw when they cannot.
  static Bitmap Load(const std::filesystem::path& path);
  void Save(const std::filesystem::path& path) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Filtering then gives the colours of transparent pixels no weight, so edges get no dark fringe.
void Premultiply(Bitmap& bitmap);
void Unpremultiply(Bitmap& bitmap);
// Averages each square of four premultiplied pixels, in place. An odd last row or column is left out.
void Halve(Bitmap& bitmap);

// How finely the atlas pages are drawn. The art is drawn for a screen of 1080 by 1920 pixels; on a screen of at most
// half that, copies of half the size look the same and take a quarter of the memory.
enum class Detail : uint8_t { Half, Full };
Detail DetailFor(Vec2 screenPixels);

// A picture to draw from: an atlas page, a page of glyphs or a picture made at run time. Drawing only names it; the
// renderer asks for its pixels when it first needs them, and again whenever the revision or the detail has changed.
class Texture {
 public:
  virtual ~Texture() = default;

  // A texture that keeps a copy of half the size gives that copy for half detail, and its full pixels otherwise.
  virtual Bitmap Pixels(Detail detail) = 0;
  virtual bool HasHalfCopy() const { return false; }

  uint32_t revision = 0;
};

}  // namespace yumblet
