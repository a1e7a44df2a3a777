#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace yumblet {

struct OpenGl;

// Keeps the GPU's copy of each texture for as long as the texture itself lives.
class TextureCache {
 public:
  explicit TextureCache(const OpenGl& gl) : gl_(gl) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Binds the batch's texture at that detail, uploading it when it is new or has changed, and tells its size in
  // texels.
  Vec2 Bind(const Batch& batch, Detail wanted);
  // Frees the copies of textures that are gone. Call it before a frame's first Bind.
  void Sweep();

 private:
  struct Copy {
    std::weak_ptr<Texture> original;
    uint32_t revision = 0;
    Detail detail = Detail::Full;
    unsigned name = 0;
    Vec2 size{0};
  };

  void UploadPicture(Bitmap bitmap, Detail detail) const;
  void UploadGlyphs(const Bitmap& bitmap) const;
  void SetSampling(int levels) const;

  const OpenGl& gl_;
  std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace yumblet
