/*
 * Starts the video network, shows rewarded videos and turns the network's reports into state, log
 * lines and analytics. ShowRewardedAd stores the reward and the placement; the listener set up in
 * Init later passes reports to OnReport, which works with those stored values. Init has to come
 * first, since without it no report is heard.
 */
#include "game/services/ads_manager.h"

#include "game/core/core.h"
#include "game/core/settings.h"
#include "game/services/analytics_manager.h"
#include "game/ui/window_manager.h"
#include "platform/rewarded_video.h"

namespace yumblet {
namespace {

platform::RewardedVideo& Network() { return Core::Instance().services.video; }

}  // namespace

void AdsManager::Init() {
  // The exchange marks it as done and tells whether it already was. A second listener would handle
  // each report twice.
  if (std::exchange(initialized_, true)) return;
  Network().Init({
      .applicationKey = std::string(Constants::ADS_APP_KEY),
      .hasConsent = true,
      .isVerbose = IsDevelopmentBuild(),
  });
  Listen(Network().OnReport, OnMainThread([this](const platform::VideoReport& report) {
           OnReport(report);
           // Any report may be the network's news that it has fetched a video, or lost the one it had.
           if (const bool isLoaded = IsRewardedLoaded(); isLoaded != std::exchange(wasLoaded_, isLoaded)) {
             // Raised on a change only: the reports "loaded", "still loaded", "lost" give true,
             // nothing, then false.
             OnRewardedVideoAvailabilityChanged(isLoaded);
           }
         }));
}

// Before Init the network is not even asked.
bool AdsManager::IsRewardedLoaded() const { return initialized_ && Network().IsLoaded(); }

bool AdsManager::IsRewardedLoadedOrApologize() const {
  if (IsRewardedLoaded()) return true;
  Core::Instance().windowManager->ShowInfo("Ad not ready yet. Please try again later");
  return false;
}

void AdsManager::ShowRewardedAd(Action onEarnedReward, std::string placement) {
  if (!Network().CanShow()) return Log::Info("Rewarded ad is not ready yet");
  // Placement, flag and reward are set before Show, so they are in place for the first report
  // about this video. A refusal above leaves the earlier values untouched.
  lastRewardedAdShownPlacement_ = std::move(placement);
  isShowingAd = true;
  onEarnedReward_ = std::move(onEarnedReward);
  Network().Show();
  Log::Info("(AdStart) Placement: {}", lastRewardedAdShownPlacement_);
  Core::Instance().analyticsManager->AdStart(lastRewardedAdShownPlacement_);
}

void AdsManager::ShowRewardedAdOrApologize(Action onEarnedReward, std::string placement) {
  if (IsRewardedLoadedOrApologize()) ShowRewardedAd(std::move(onEarnedReward), std::move(placement));
}

void AdsManager::OnReport(const platform::VideoReport& report) {
  using enum platform::VideoReport::Kind;
  switch (report.kind) {
    case Loaded: return Log::Info("HandleRewardedAdLoaded event.");
    case FailedToLoad: return Log::Info("HandleRewardedAdFailedToLoad event.");
    case Shown: return Log::Info("RewardedVideoAdOpenedEvent!");
    case Expired: return Log::Info("RewardedVideo Expired Event!");
    case Finished: return OnFinished();
    case ShowFailed:
      Log::Info("(RewardedVideoAdShowFailedEvent)");
      isShowingAd = false;
      return Core::Instance().windowManager->ShowInfo("An error occured. Try again later");
    // The finished flag is only logged here. The reward hangs on the separate Finished report.
    case Closed:
      Log::Info("RewardedVideoAdClosedEvent. finished: {}", report.finished ? "True" : "False");
      isShowingAd = false;
      return;
    case Clicked:
      Log::Info("(AdClicked) Placement: {}", lastRewardedAdShownPlacement_);
      return Core::Instance().analyticsManager->AdClicked(lastRewardedAdShownPlacement_);
  }
}

// The stored action is emptied before it runs, so a second Finished report pays nothing, and a
// reward that starts another video can store a new action.
void AdsManager::OnFinished() {
  // Letting go of the action also lets go of whatever it holds.
  if (const Action reward = std::exchange(onEarnedReward_, nullptr)) Guarded(reward);
  Log::Info("(AdEarnedReward) Placement: {}", lastRewardedAdShownPlacement_);
  Core::Instance().analyticsManager->AdComplete(lastRewardedAdShownPlacement_);
}

}  // namespace yumblet
