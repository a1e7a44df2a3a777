#pragma once

#include <future>

#include "base/task.h"
#include "engine/assets/texture.h"

namespace yumblet {

// A page's file. Its pixels are in memory only from when they are read until the renderer takes them.
class AtlasPage final : public Texture {
 public:
  explicit AtlasPage(std::filesystem::path path) : path_(std::move(path)) {}

  // Starts reading on another thread, unless the page has been asked for before.
  AnyTask Preload();
  Bitmap Pixels() override;

 private:
  std::filesystem::path path_;
  bool wasAskedFor_ = false;
  AnyTask preload_;
  std::future<Bitmap> preloaded_;
};

}  // namespace yumblet
