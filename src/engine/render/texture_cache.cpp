#include "engine/render/texture_cache.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/open_gl.h"

namespace yumblet {
namespace {

// Filtering then gives the colours of transparent pixels no weight, so edges get no dark fringe.
void Premultiply(Bitmap& bitmap) {
  uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

// Averages each square of four pixels, in place.
void Halve(Bitmap& bitmap) {
  const size_t pitch = static_cast<size_t>(bitmap.width) * 4;
  bitmap.width /= 2;
  bitmap.height /= 2;
  uint8_t* target = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* upper = bitmap.pixels.data() + pitch * 2 * y;
    for (int x = 0; x < bitmap.width; ++x, upper += 8) {
      for (int at = 0; at < 4; ++at)
        *target++ = (upper[at] + upper[at + 4] + upper[pitch + at] + upper[pitch + at + 4] + 2) / 4;
    }
  }
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [texture, copy] : copies_) gl_.DeleteTextures(1, &copy.name);
}

Vec2 TextureCache::Bind(const Batch& batch) {
  const auto [entry, isNew] = copies_.try_emplace(batch.texture.get(), Copy{batch.texture});
  Copy& copy = entry->second;
  if (isNew) gl_.GenTextures(1, &copy.name);
  gl_.BindTexture(GL_TEXTURE_2D, copy.name);
  if (isNew || copy.revision != batch.texture->revision) {
    copy.revision = batch.texture->revision;
    // A picture that cannot be read is logged once, and stays invisible.
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    Guarded([&] { bitmap = batch.texture->Pixels(); });
    copy.size = Vec2(bitmap.width, bitmap.height);
    if (batch.shading == Shading::Glyph) {
      UploadGlyphs(bitmap);
    } else {
      UploadPicture(std::move(bitmap));
    }
  }
  return copy.size;
}

void TextureCache::Sweep() {
  std::erase_if(copies_, [this](const auto& entry) {
    const bool isGone = entry.second.original.expired();
    if (isGone) gl_.DeleteTextures(1, &entry.second.name);
    return isGone;
  });
}

// A copy of half the size keeps small icons and zoomed-out scenes from shimmering. Any smaller, and the neighbours in
// an atlas would bleed into each other.
void TextureCache::UploadPicture(Bitmap bitmap) const {
  const int levels = std::min(bitmap.width, bitmap.height) >= 2 ? 2 : 1;
  SetSampling(levels);
  Premultiply(bitmap);
  for (int level = 0; level < levels; ++level) {
    if (level > 0) Halve(bitmap);
    gl_.TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   bitmap.pixels.data());
  }
}

void TextureCache::UploadGlyphs(const Bitmap& bitmap) const {
  SetSampling(1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void TextureCache::SetSampling(int levels) const {
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace yumblet
