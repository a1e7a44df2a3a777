#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace yumblet {

namespace platform {
struct VideoReport;
}

// The game's one door to rewarded videos. Whoever offers one reports the offer to analytics itself.
class AdsManager : public Component {
 public:
  // Once the player has given consent. Later calls do nothing.
  void Init();

  bool IsRewardedLoaded() const;
  // As above, but tells the player when no video is ready.
  bool IsRewardedLoadedOrApologize() const;
  // Runs `onEarnedReward` when the video has been watched to its end; wrap one that captures a component in
  // WhileAlive. Does nothing when no video can be shown.
  void ShowRewardedAd(Action onEarnedReward, std::string placement);
  // As ShowRewardedAd, but tells the player when no video is ready.
  void ShowRewardedAdOrApologize(Action onEarnedReward, std::string placement);

  bool isShowingAd = false;
  // Raised when a video becomes ready to be shown, and when it stops being so.
  Event<bool> OnRewardedVideoAvailabilityChanged;

 private:
  void OnReport(const platform::VideoReport& report);
  void OnFinished();

  bool initialized_ = false;
  bool wasLoaded_ = false;
  Action onEarnedReward_;
  std::string lastRewardedAdShownPlacement_;
};

}  // namespace yumblet
