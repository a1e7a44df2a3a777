#pragma once

#include <future>

#include "base/task.h"
#include "engine/assets/texture.h"

namespace yumblet {

// A page's file, and the file of its copy of half the size. Its pixels are in memory only from when they are read until
// the renderer takes them.
class AtlasPage final : public Texture {
 public:
  explicit AtlasPage(std::filesystem::path path);

  // Starts reading the pixels at that detail on another thread, unless the page has been asked for before.
  AnyTask Preload(Detail detail);
  Bitmap Pixels(Detail detail) override;
  bool HasHalfCopy() const override { return true; }

 private:
  const std::filesystem::path& PathOf(Detail detail) const { return detail == Detail::Full ? path_ : halfPath_; }

  std::filesystem::path path_;
  std::filesystem::path halfPath_;
  bool wasAskedFor_ = false;
  AnyTask preload_;
  Detail preloadedDetail_ = Detail::Full;
  std::future<Bitmap> preloaded_;
};

}  // namespace yumblet
