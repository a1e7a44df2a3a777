#pragma once

#include "platform/local/deferred_calls.h"
#include "platform/rewarded_video.h"

namespace yumblet::platform {

// Plays a short clip of the game's own. It comes with the game, so it never fails to load and never expires.
class LocalVideo : public RewardedVideo {
 public:
  void Init(const VideoOptions& options) override;
  bool IsLoaded() const override { return isLoaded_; }
  bool CanShow() const override { return isLoaded_ && !isShowing_; }
  void Show() override;

 private:
  void Report(const VideoReport& report);

  bool isVerbose_ = false;
  bool isLoaded_ = false;
  bool isShowing_ = false;
  DeferredCalls deferred_;
};

}  // namespace yumblet::platform
