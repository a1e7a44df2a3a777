#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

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

// A picture to draw from: an atlas page, a page of glyphs or a picture made at run time. Drawing only names it; the
// renderer asks for its pixels when it first needs them, and again whenever the revision has changed.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual Bitmap Pixels() = 0;

  uint32_t revision = 0;
};

}  // namespace yumblet
