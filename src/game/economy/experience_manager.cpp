/*
 * Keeps the player's level and experience and carries out the level-up. Credit raises the
 * experience and blocks the input once the threshold is reached; a bar then counts up and calls
 * LevelUp, which frees the input, queues the new state with the reward and opens the window.
 * Update makes sure that a bar does count while the input is blocked.
 */
#include "game/economy/experience_manager.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas.h"
#include "game/core/core.h"
#include "game/core/utilities.h"
#include "game/data/player_level_data.h"
#include "game/economy/currency_panel_controller.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/w_level_up.h"
#include "game/garden/stages.h"
#include "game/player/save_queue.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {
namespace {

constexpr float kTooltipWidth = 350;

// In the table, a reward that begins with "max" stands for one battery.
CurrencyData RewardForLeaving(int level) {
  // The row is that of the level being left, and at() throws when the table has none.
  const std::string& reward = PlayerLevelData::Instance().Rows.at(level)._Reward;
  if (!reward.starts_with("max")) return CurrencyUtilities::ParseSingle(reward);
  return CurrencyData::Of(reward.find("catch") != std::string::npos ? ItemsSubType::CatchToken
                                                                    : ItemsSubType::HelpToken);
}

}  // namespace

ExperienceManager::ExperienceManager() : CurrencyManager(1, "Experience Panel") {}

void ExperienceManager::Add(int amount, bool useAnimation, Vec2 fromPosition, bool isWorldPosition) {
  // The limit is worked out here for a direct gain. A PendingChange calls Credit itself, with the
  // part admitted when it was queued.
  Credit(amount, GetAddLimitedAmount(amount), useAnimation, fromPosition, isWorldPosition);
}

void ExperienceManager::Credit(int amount, int admitted, bool useAnimation, Vec2 fromPosition, bool isWorldPosition) {
  // Comes before the change of the experience, because a bar that is not animating when
  // OnValueUpdated fires jumps straight to the new value.
  if (useAnimation) AddAnim(amount, fromPosition, isWorldPosition, 0, "exp");
  SaveManager::playerData.experience = Utilities::SaturatingAdd(GetAmount(), admitted);
  OnValueUpdated();
  // A hold that is already there is kept, so several gains past the threshold still block the
  // input once.
  if (IsLevelUpDue() && !inputBlock_) inputBlock_ = Core::Instance().blockInput.Take();
}

// Only a bar that fills gives the input back. When none is on its way there, because the gain had no animation or its
// bar went with the scene, one is set going here.
void ExperienceManager::Update() {
  if (!inputBlock_ || IsWLevelUpActive() || Core::Instance().isLoadingScene || Core::reInitializing) return;
  const CurrencyPanelController* const bar = LastPanel(0);
  if (!bar || !bar->IsAnimatingValue()) SummonPanel(0).UpdateValue();
}

int ExperienceManager::GetAddLimitedAmount(int amount) const {
  if (IsMaxLevel()) return 0;
  // Below the last step a surplus is let through and carries over to the next level. On the last
  // step the gain is cut: with 500 needed and 480 in the saved state, a gain of 50 admits 20.
  // Using the saved state counts gains that are still unsettled, so two of them cannot claim the
  // same room.
  if (GetLevel() + 1 < MaxLevelCap()) return amount;
  return std::min(amount, GetExpNeeded() - PendingChange::SavedState().experience);
}

int ExperienceManager::GetAmount() const { return SaveManager::playerData.experience; }

int ExperienceManager::GetLevel() const { return SaveManager::playerData.playerLevel; }

int ExperienceManager::MaxLevelCap() const { return PlayerLevelData::Instance().Count(); }

int ExperienceManager::GetExpNeeded() const {
  // The top level does not look up a row; the largest int keeps a level-up from falling due there.
  return IsMaxLevel() ? std::numeric_limits<int>::max() : PlayerLevelData::Instance().Rows.at(GetLevel())._ExpNeeded;
}

int ExperienceManager::GetUnlockedStage(int level) const { return Stages::UnlockedAt(level < 0 ? GetLevel() : level); }

void ExperienceManager::ShowTooltip(const Node& at) const {
  Core::Instance().tooltipManager->ShowTooltip(
      "Experience",
      "Collect experience points by catching or upgrading monsters; higher level means more monsters to catch!",
      ScreenTransformOf(at) * at.LocalRect().Center(), false, TooltipArrow::TOP_LEFT, kTooltipWidth);
}

void ExperienceManager::LevelUp() {
  inputBlock_.End();
  PlayerData& player = SaveManager::playerData;
  // Read before the level is raised, since the reward belongs to the level that is left.
  WLevelUpData data{.reward = RewardForLeaving(player.playerLevel)};
  data.gain =
      CurrencyUtilities::AddToFirebaseSaveQueue(data.reward, AcquisitionKind::Soft, TransactionContext::LevelUpReward);
  // The surplus stays: 530 with 500 needed leaves 30. This must come before the level goes up,
  // because GetExpNeeded depends on the level, and before QueueExperience, which saves what is in
  // memory.
  player.experience -= GetExpNeeded();
  ++player.playerLevel;
  PendingChange::QueueExperience();
  SaveManager::AddToSaveQueue("playerLevel", player.playerLevel);
  data.saveTask = SaveManager::SaveToFirebaseAllQueued();

  // Set before LevelReached fires and before the window exists, so IsWLevelUpActive holds without
  // a gap until window_ takes over.
  isWindowLoading_ = true;
  LevelReached(player.playerLevel);
  // The data is captured by copy, as the window may be made after this method has returned.
  InstantiateAsync("level_up", Core::Instance().topLayerCanvas->Parent(), [this, data](Node& window) {
    isWindowLoading_ = false;
    window_ = window;
    window.SetAsFirstSibling();
    window.Get<WLevelUp>()->InitWithData(data);
  });
}

bool ExperienceManager::IsWLevelUpActive() const { return isWindowLoading_ || (window_ && !window_->IsDestroyed()); }

}  // namespace yumblet
