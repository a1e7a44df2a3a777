/*
 * Loads the picture of an atlas page at full or half detail, either on demand or ahead of time on
 * another thread, whose result Pixels then collects.
 */
#include "engine/assets/atlas_page.h"

#include <utility>

#include "engine/processor_features.h"

namespace yumblet {

AtlasPage::AtlasPage(std::filesystem::path path) : path_(std::move(path)) {
  halfPath_ = path_;
  // For example, "fruit.png" becomes "fruit-half.png" in the same folder.
  halfPath_.replace_filename(path_.stem().string() + "-half" + path_.extension().string());
}

AnyTask AtlasPage::Preload(Detail detail) {
  // Only the first request starts a read; later ones get the same task, whatever detail they name.
  if (std::exchange(wasAskedFor_, true)) return preload_;
  SettleProcessorFeatures();
  const Promise<> promise;
  preload_ = promise.GetTask();
  preloadedDetail_ = detail;
  preloaded_ = std::async(std::launch::async, [promise, path = PathOf(detail)] {
    try {
      Bitmap bitmap = Bitmap::Load(path);
      promise.Succeed();
      return bitmap;
    } catch (const std::exception& error) {
      // The error goes two ways: to the task, and by the rethrow to the future, from which Pixels
      // throws it again.
      promise.Fail({.message = error.what()});
      throw;
    }
  });
  return preload_;
}

// Pixels read ahead at another detail are dropped: the window has been resized since.
Bitmap AtlasPage::Pixels(Detail detail) {
  wasAskedFor_ = true;
  if (!preloaded_.valid()) return Bitmap::Load(PathOf(detail));
  // Taking the result empties the future, so a later call reads the file anew.
  if (preloadedDetail_ == detail) return preloaded_.get();
  // Letting go of a future from std::async waits until its thread has finished.
  preloaded_ = {};
  return Bitmap::Load(PathOf(detail));
}

}  // namespace yumblet
