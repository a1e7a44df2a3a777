// The one offer or hint that may greet the player when the garden is ready.

#include "engine/canvas/button.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/store/iap_manager.h"
#include "game/economy/store/tuning_manager.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/monsters/monster_rules.h"
#include "game/player/daily_limit.h"
#include "game/player/local_save_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/dialogs/w_review.h"
#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using LocalSaveManager::localData;
using SaveManager::playerData;

constexpr int kLastLevelForHowToPlay = 4;
// Counted over all invitations together, whichever of the two texts was shown.
constexpr int kInvitationRefusals = 2;
// The gift and the three monsters of the built-in neighbour.
constexpr int kAlienGardenDone = 0b1111;
// Every sixth failure also counts as a third one. The bundle is tested first, so the fireflies
// video is left with failures 3, 9, 15 and so on.
constexpr int kFailuresPerBundle = 6;
constexpr int kFailuresPerFirefliesVideo = 3;
constexpr const char* kWatchButton = "<sprite name=\"ads_icon\"> Watch";

int64_t SpawnVideosLeft() {
  return DailyLimit::UsesLeft(playerData.spawnMonsterLimit, Constants::WATCH_AD_SPAWN_MONSTER_LIMIT);
}

// Runs as a callback after the gameplay flow, when a window may have opened in the meantime. The
// hand would then point at something covered.
void ShowHandOnPrize() {
  const Core& core = Core::Instance();
  if (core.windowManager->currentActiveWindow()) return;
  core.tutorialManager->ShowHandWithInitializationOnce("Btn Prize", TutorialManager::HandAnim::tap_bottom);
}

void Invite(std::string text) {
  const auto openSocial = [] { Core::Instance().windowManager->ShowWindow("WSocial"); };
  // Only a refusal is counted, and it is saved at once so that it survives a restart. Going on to
  // the Social window leaves the count as it was.
  const auto refuse = [] {
    ++localData.skipAddNeighborCount;
    LocalSaveManager::SaveToDisk();
  };
  Core::Instance().windowManager->ShowConfirmationWindow("Add Neighbor", std::move(text), openSocial, refuse, "Social",
                                                         "Nope");
}

// Legendary is tested first because its bundle is the same in both gardens. Below that, a visitor
// gets a help bundle and the owner a catch bundle, and every rarity under Rare shares the last
// line.
const char* BundleAgainst(MonsterRarity rarity, bool isVisiting) {
  if (rarity == MonsterRarity::Legendary) return "ultimate_catch_bundle_s";
  if (rarity == MonsterRarity::Rare) return isVisiting ? "help_bundle_l" : "ultra_catch_bundle_s";
  return isVisiting ? "help_bundle_m" : "catch_bundle_l";
}

}  // namespace

// Waits a second before looking at the state, so a tutorial or an attempt that began in that time
// is noticed. During a tutorial it leaves early and hasJustFailed keeps its value.
Routine GardenSceneController::ShowPopups() {
  co_await Seconds(1);
  const Core& core = Core::Instance();
  if (!core.tutorialManager->currentTutorialId.empty()) co_return;
  Log::Info("lastFailGrabbedMonsterRarity: {}", lastFailGrabbedMonsterRarity);
  // A player who was quick to start the next attempt is not interrupted.
  if (gameState == GardenGameState::Idle) ShowFirstOffer();
  // Cleared even if no offer was shown, so that one failure does not bring up an offer at a later
  // visit to this routine.
  hasJustFailed = false;
}

// The first condition that holds wins and the rest are not looked at, so the order of the branches
// is their priority. Moving one changes which offers can still be reached.
void GardenSceneController::ShowFirstOffer() {
  const Core& core = Core::Instance();
  const bool isOwn = !isVisiting;
  const bool isEmptied = MonsterRules::GetTotalAvailableMonsters() == 0;
  const bool hasVideo = core.adsManager->IsRewardedLoaded();
  const bool mayInvite = isOwn && playerData.neighbours.empty() && playerData.alienMons == kAlienGardenDone &&
                         localData.skipAddNeighborCount < kInvitationRefusals;
  // The count alone is not enough: with no failures, 0 % 6 is also 0. Hence hasJustFailed has to
  // be set too.
  const auto failedEvery = [](int count) { return hasJustFailed && sessionConsecutiveFailCount % count == 0; };

  if (WReview::CheckForAutoReviewPopUp()) {
    WReview::ShowDuePrompt(/*quitOnClose=*/false);
  } else if (isOwn && playerData.playerLevel <= kLastLevelForHowToPlay && !HasBattery() && CanPlayPrizeMachine()) {
    core.tutorialManager->ShowGameplayFlow(ShowHandOnPrize);
  } else if (isOwn && SpawnVideosLeft() > 0 && isEmptied && hasVideo) {
    OfferSpawnVideo();
  } else if (mayInvite && !HasBattery()) {
    // Comes before the promotion for an empty battery, so a player who may still be invited sees
    // this first.
    Invite(
        "Playing with friends is a LOT more fun! You can help each other catching rare monsters!\n\n"
        "Simply start by inviting your friends!");
  } else if (mayInvite && core.itemsManager->HasAmount(ItemsSubType::HelpToken, 1) && isEmptied) {
    Invite(
        "You can visit your neighbor to discover more monsters to catch!\n\n"
        "Do you want to open the Social window to add neighbors?");
  } else if (!HasBattery() && anyMonsters_) {
    // With no monsters left a battery would be of no use, so that case falls through to the
    // branches below.
    core.tuningManager->ShowIAPPromo(isOwn ? IAPPromoCategory::CatchBundle : IAPPromoCategory::HelpBundle);
  } else if (failedEvery(kFailuresPerBundle)) {
    core.iapManager->ShowIAPPromo(BundleAgainst(static_cast<MonsterRarity>(lastFailGrabbedMonsterRarity), isVisiting));
  } else if (isOwn && failedEvery(kFailuresPerFirefliesVideo) && HasBattery() && hasVideo &&
             localData.hideFirefliesCount < 1) {
    // The condition asks for a battery again because a player with neither battery nor monsters
    // gets past the promotion above. It also waits until the catches from an earlier video are
    // used up.
    OfferFirefliesVideo();
  } else if (isOwn && core.notificationsManager->HasNotification(NotificationID::GardenLogButton)) {
    // Takes the same path as a press on the log button.
    OnButtonClick("log");
  } else if (isOwn && !localData.upgradesTooltipShown && MachineUtilities::IsUpgradeAvailable()) {
    HintAtUpgrade();
  }
}

void GardenSceneController::OfferSpawnVideo() {
  const Core& core = Core::Instance();
  // The garden may be gone by the time the video ends, so the reward is wrapped in WhileAlive
  // rather than holding a bare this.
  const auto watch = [reward = WhileAlive([this] { OnRewardedAdGrantedSpawnMonster(); })] {
    Core::Instance().adsManager->ShowRewardedAdOrApologize(reward, "spawnMonster");
  };
  const std::string text = fmt::format(
      "Do you want to watch an ad to spawn a new monster?\n\n<#CC9520>Today's limit: {0}</color>", SpawnVideosLeft());
  core.windowManager->ShowConfirmationWindow("Spawn Monster", text, watch, {}, kWatchButton, "No");
  // Counts the offer itself, whether or not the player then watches.
  core.analyticsManager->AdOffer("spawnMonster");
}

void GardenSceneController::OfferFirefliesVideo() {
  const Core& core = Core::Instance();
  // Needs no WhileAlive, as the reward is a static function that works without a garden.
  const auto watch = [] {
    Core::Instance().adsManager->ShowRewardedAd(OnRewardedAdGrantedRemoveFireflies, "removeFireflies");
  };
  const std::string text = fmt::format("Do you want to watch an ad to remove fireflies for the next {0} catches?",
                                       Constants::WATCH_AD_REMOVE_FIREFLIES_COUNT);
  core.windowManager->ShowConfirmationWindow("Remove Fireflies", text, watch, {}, kWatchButton, "No");
  core.analyticsManager->AdOffer("removeFireflies");
}

void GardenSceneController::OnRewardedAdGrantedRemoveFireflies() {
  constexpr int kCount = Constants::WATCH_AD_REMOVE_FIREFLIES_COUNT;
  // Adds to what is left instead of replacing it, so catches still owed are kept.
  localData.hideFirefliesCount += kCount;
  LocalSaveManager::SaveToDisk();
  // The reward is already stored at this point. A garden that is still open only has to show it,
  // and without one nothing is lost.
  if (const GardenSceneController* const garden = Find()) garden->OnRemoveFirefliesAction();
  Core::Instance().windowManager->ShowInfo(fmt::format("Yay! No more annoying fireflies for next {0} catches!", kCount),
                                           "Fireflies Removed");
}

void GardenSceneController::HintAtUpgrade() {
  // The next touch elsewhere takes the focus, and the tooltip with it.
  machinesButton->Get<Button>()->Focus();
  Core::Instance().tooltipManager->ShowTooltip(
      "Upgrade Ready",
      "Upgrades will help you catch monsters more easily and increase the chance of rarer monsters to appear!",
      machinesButton->WorldPosition(), /*isWorldPosition=*/false, TooltipArrow::LEFT_BOTTOM, 400, 40);
  // Saved right away, so the hint appears once on this device.
  localData.upgradesTooltipShown = true;
  LocalSaveManager::SaveToDisk();
}

}  // namespace yumblet
