/*
 * Shows one machine's state, price and progress, and acts on its upgrade button. Init reads
 * everything afresh from the player's data, so it can be called again after a change. A click
 * either starts the upgrade through the garden scene or opens the window for missing runes with
 * the cost as its data.
 */
#include "game/garden/machines/machine_ui_controller.h"

#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/data/machine_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/garden/machines/machine_description.h"
#include "game/garden/machines/upgrades_controller.h"
#include "game/garden/machines/w_machines.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr Color kEnoughColor = Color::Hex(0x1f8a2b);
constexpr Color kShortColor = Color::Hex(0xdc2743);
constexpr Color kReachedMarkColor = Color::Hex(0xffc531);

}  // namespace

void MachineUIController::Init() {
  const int level = SaveManager::playerData.machinesLevel.at(idx_);
  const bool isUnlocked = MachineUtilities::IsMachineUnlocked(idx_);
  // ShowCost depends on this, since there is a cost to read only while a next level exists.
  const bool isForSale = isUnlocked && !MachineUtilities::IsMaxLevel(idx_);
  const bool canUpgrade = MachineUtilities::CanUpgrade(idx_);

  titleText->text = MachineData::Instance().Rows.at(idx_)._DisplayName;
  displayImg->sprite = UpgradesController::LookOf(idx_, level);
  descText->text = DescribeMachine(idx_, /*withNextLevel=*/canUpgrade);
  ShowProgress(level, canUpgrade);

  shardsNeededPanel->SetActive(isForSale);
  if (isForSale) ShowCost(level, canUpgrade);
  lockedInfo->GetNode().SetActive(!isUnlocked);
  lockedInfo->text = fmt::format("LOCKED!\nReach Lv. {0} to unlock!",
                                 idx_ == 1 ? Constants::UNLOCK_STAGE_2_LVL : Constants::UNLOCK_STAGE_3_LVL);
}

// At level 3 the marks at positions 0 to 2 are lit, and the one at position 3 blinks if the
// upgrade can be paid for.
void MachineUIController::ShowProgress(int level, bool canUpgrade) {
  levelText->text = std::to_string(level);
  progressText->text = MachineUtilities::IsMaxLevel(idx_) ? "MAX" : fmt::format("{} / {}", level, progressBars.size());
  for (int position = 0; const Ref<Image> mark : progressBars) {
    const bool isOnOffer = canUpgrade && position == level;
    // A blink left from an earlier call has to stop before the colour is set, or it would go on
    // fading the mark.
    Animate(mark).Kill();
    // The position moves on here, after isOnOffer has been worked out from the old value.
    mark->GetNode().SetActive(position++ < level || isOnOffer);
    mark->color = isOnOffer ? kWhite : kReachedMarkColor;
    if (isOnOffer) Animate(mark).Fade(0.3F, 0.5F).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

// Must be called only below the top level. Each count is coloured by its own shard, while the
// button's colour depends on the whole price and the unlocking.
void MachineUIController::ShowCost(int level, bool canUpgrade) const {
  for (int colour = 0; const int needed : MachineUtilities::GetShardsNeeded(idx_)) {
    const int own = MachineUtilities::GetSpendableShards(colour);
    Text& count = *shardsNeededTexts.at(colour++);
    count.text = fmt::format("{}/{}", own, needed);
    count.color = own >= needed ? kEnoughColor : kShortColor;
  }
  upgradeBtnImg->sprite = canUpgrade ? "blue_button" : "red_button";
  // Level 0 means not built yet, which gives "Buy" and "Buy Cost:".
  upgradeBtnText->text = level > 0 ? "Upgrade" : "Buy";
  costText->text = upgradeBtnText->text + " Cost:";
}

void MachineUIController::OnButtonClick(std::string_view btnName) {
  const Core& core = Core::Instance();
  // The tutorial allows the one upgrade that it points at.
  const bool isInTutorial = core.tutorialManager->currentTutorialId == "upgrades";
  // During that tutorial a click counts only while the window's close button is disabled.
  if (isInTutorial && !GetNode().GetInParent<WMachines>()->IsCloseButtonDisabled()) return;
  Sound::Play("pop");
  if (btnName != "upgrade") return;

  // The top level is handled first because both other branches read the cost of the next level.
  if (MachineUtilities::IsMaxLevel(idx_)) {
    core.windowManager->ShowInfo("Already max level");
  } else if (MachineUtilities::CanUpgrade(idx_)) {
    GardenSceneController::Find()->UpgradeMachine(idx_, MachineUtilities::GetShardsNeeded(idx_));
  } else {
    core.windowManager->ShowWindow("WBuyMissingRunes", MachineUtilities::GetShardsNeeded(idx_));
  }
}

}  // namespace yumblet
