#include "engine/assets/atlas_page.h"

#include <utility>

#include "engine/processor_features.h"

namespace yumblet {

AnyTask AtlasPage::Preload() {
  if (std::exchange(wasAskedFor_, true)) return preload_;
  SettleProcessorFeatures();
  const Promise<> promise;
  preload_ = promise.GetTask();
  preloaded_ = std::async(std::launch::async, [promise, path = path_] {
    try {
      Bitmap bitmap = Bitmap::Load(path);
      promise.Succeed();
      return bitmap;
    } catch (const std::exception& error) {
      promise.Fail({.message = error.what()});
      throw;
    }
  });
  return preload_;
}

Bitmap AtlasPage::Pixels() {
  wasAskedFor_ = true;
  return preloaded_.valid() ? preloaded_.get() : Bitmap::Load(path_);
}

}  // namespace yumblet
