#include "engine/render/texture_cache.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/open_gl.h"

namespace yumblet {

TextureCache::~TextureCache() {
  for (const auto& [texture, copy] : copies_) gl_.DeleteTextures(1, &copy.name);
}

Vec2 TextureCache::Bind(const Batch& batch, Detail wanted) {
  const Detail detail = batch.texture->HasHalfCopy() ? wanted : Detail::Full;
  const auto [entry, isNew] = copies_.try_emplace(batch.texture.get(), Copy{batch.texture});
  Copy& copy = entry->second;
  if (isNew) gl_.GenTextures(1, &copy.name);
  gl_.BindTexture(GL_TEXTURE_2D, copy.name);
  if (isNew || copy.revision != batch.texture->revision || copy.detail != detail) {
    copy.revision = batch.texture->revision;
    copy.detail = detail;
    // A picture that cannot be read is logged once, and stays invisible.
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    Guarded([&] { bitmap = batch.texture->Pixels(detail); });
    copy.size = Vec2(bitmap.width, bitmap.height);
    if (batch.shading == Shading::Glyph) {
      UploadGlyphs(bitmap);
    } else {
      UploadPicture(std::move(bitmap), detail);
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
// an atlas would bleed into each other: so a picture that is already the half-size copy has none.
void TextureCache::UploadPicture(Bitmap bitmap, Detail detail) const {
  const int levels = detail == Detail::Full && std::min(bitmap.width, bitmap.height) >= 2 ? 2 : 1;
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
