/*
 * Shows the level reached with its unlock and reward, and holds the window until the player
 * dismisses it and the save has finished. InitWithData fills the texts, notes milestones on the
 * device, reports the level and arms the tap and back key. Dismiss then waits for the save,
 * settles the gain, may ask for an offer and destroys the window. The tap subscription doubles as
 * the sign that dismissal is allowed.
 */
#include "game/economy/w_level_up.h"

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/input/back_key.h"
#include "engine/input/touch.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/data/player_level_data.h"
#include "game/economy/store/tuning_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/player/save_wait.h"
#include "game/services/analytics_manager.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {
namespace {

constexpr int kRewardSide = 100;
constexpr int kFirstLevelWithOffer = 3;

// Leaves word for the garden, which reveals a new stage, and for the rating prompt.
void NoteOnDevice(int level) {
  LocalData& local = LocalSaveManager::localData;
  if (level == Constants::UNLOCK_STAGE_2_LVL || level == Constants::UNLOCK_STAGE_3_LVL) {
    local.justUnlockedStage = true;
    LocalSaveManager::SaveToDisk();
  }
  // A step above 0 is left alone, so level 10 sets it only if it is not positive by then.
  if (local.triggerReviewStep <= 0 && (level == 3 || level == 10)) {
    local.triggerReviewStep = 1;
    LocalSaveManager::SaveToDisk();
    if (IsDevelopmentBuild()) Log::Info("TRIGGER POPUP REVIEW STEP 1!");
  }
}

void Report(int level) {
  AnalyticsManager& analytics = *Core::Instance().analyticsManager;
  analytics.LevelUp(level);
  // Levels 5, 10 and so on up to 50 get an event of their own, such as "player_level_5"; 7 and 55
  // do not.
  if (level % 5 == 0 && level <= 50) analytics.LogEvent(fmt::format("player_level_{}", level));
}

}  // namespace

void WLevelUp::InitWithData(WLevelUpData data) {
  data_ = std::move(data);
  Sound::Play("level_up");
  const int level = SaveManager::playerData.playerLevel;
  ShowLevel(level);
  NoteOnDevice(level);
  Invoke(Seconds(kLevelChangeTime), [] { Sound::Play("upgrade_particle"); });
  Invoke(Seconds(kTapTime),
         [this] { taps_ = Touch::OnFingerTap.Subscribe([this](const Finger&) { StartRoutine(Dismiss()); }); });
  // The key is captured at once but does nothing until the taps are subscribed, so neither way of
  // closing works before kTapTime.
  backKey_ = BackKey::Capture([this] {
    if (taps_) StartRoutine(Dismiss());
  });
  Report(level);
}

void WLevelUp::ShowLevel(int level) {
  levelText->text = std::to_string(level);
  levelPrevText->text = std::to_string(level - 1);
  // Rows start at level 1, so level 4 reads index 3. A level outside the table throws.
  const std::string& unlocks = PlayerLevelData::Instance().Rows.at(level - 1)._Unlocks;
  if (unlocks == "-") {
    // A dash stands for a level that unlocks nothing, and the text is then made fully transparent.
    unlockText->color.a = 0;
  } else {
    unlockText->text = fmt::format("Unlocked {}!", unlocks);
  }
  rewardAmountText->text = fmt::format("+{}", data_.reward.amount);
  Utilities::SetSpriteFitted(*rewardImage, data_.reward.GetTextureName(), kRewardSide);
}

Routine WLevelUp::Dismiss() {
  // Ended first, so that a second tap or the back key cannot start another Dismiss and settle the
  // gain twice.
  taps_.End();
  co_await NextFrame();
  co_await SavedBehindSpinner(data_.saveTask);
  data_.gain.Settle();
  SaveManager::SaveGame();
  if (SaveManager::playerData.playerLevel >= kFirstLevelWithOffer) {
    // The offer runs as a routine of the tuning manager, so it carries on after this window is
    // destroyed.
    Core::Instance().tuningManager->ShowIAPPromo(IAPPromoCategory::LevelUpOffer);
  }
  GetNode().Destroy();
}

}  // namespace yumblet
