/*
 * Shows one monster's details and starts its upgrade. The payload names the monster, its place and
 * the window it came from, and Refresh redraws everything from it, so browsing, a finished upgrade
 * and a change in the player's items all lead there. An upgrade goes through a confirmation
 * window, whose callback performs it and then reports back here.
 */
#include "game/home/collection/w_monsters_info.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/data/monster_data.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/items_manager.h"
#include "game/home/collection/monster_info_ui_controller.h"
#include "game/home/collection/monster_ui_controller.h"
#include "game/home/collection/monster_upgrade.h"
#include "game/home/collection/w_monsters.h"
#include "game/home/collection/w_upgrade_monster.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_display.h"
#include "game/monsters/monster_rules.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {

void WMonstersInfo::Awake() {
  ObeyTutorial();
  // The colour of the price depends on the player's gold, which may change while the window is
  // open.
  ListenWhileRunning(Core::Instance().itemsManager->OnValueUpdated, [this] { Refresh(); });
}

void WMonstersInfo::InitWithData(const std::any& data) {
  // The window keeps its own copy, because Browse changes the place and the monster in it.
  data_ = std::any_cast<WMonstersInfoData>(data);
  Refresh();
}

void WMonstersInfo::Refresh() {
  const MonsterID id = data_.monsterId;
  const MonsterDataRow& row = MonsterRules::GetRow(id);
  titleText->text = row._DisplayName;
  descText->text = row._Description;
  infoBG->color = Monster::GetRarityColor(id);
  rarityText->text = fmt::format("Rarity:\n{}", NameOf(Monster::GetRarity(id)));
  stageText->text = fmt::format("Stage:\n{}", row._Stage);
  strengthText->text = "Strength:\n" + Monster::GetStrengthInfo(id);
  monsterDisplay->SetID(id);
  ShowProducedItems();
  ShowUpgradeOffer();
  // Hiding the buttons at both ends keeps Browse among the cards: with 12 rows of data, place 0
  // offers no "prev" and place 11 no "next".
  prevButton->SetActive(data_.orderIdx > 0);
  nextButton->SetActive(data_.orderIdx < MonsterData::Instance().Count() - 1);
}

void WMonstersInfo::ShowProducedItems() {
  const std::vector<std::string>& items = MonsterRules::GetRow(data_.monsterId)._ProducedItems;
  const bool isCaught = Monster::IsCaught(data_.monsterId);
  for (size_t index = 0; index < uiControllers.size(); ++index) {
    MonsterInfoUIController& cell = *uiControllers[index];
    cell.GetNode().SetActive(index < items.size());
    if (index >= items.size()) continue;
    const int level = static_cast<int>(index) + 1;
    // Items count from 0 and levels from 1. At level 2 the items 0 and 1 are open and item 2,
    // which needs level 3, is locked. A monster not yet caught has them all locked.
    const bool isLocked = !isCaught || level > Monster::GetLevel(data_.monsterId);
    cell.SetItem(CurrencyUtilities::ParseSingle(items[index]), level, isLocked, !isCaught);
  }
}

void WMonstersInfo::ShowUpgradeOffer() {
  upgradeOffer->SetActive(Monster::IsUpgradable(data_.monsterId));
  if (!upgradeOffer->IsActive()) return;
  const int price = MonsterUpgrade::Price(data_.monsterId);
  upgradePriceTxt->text = std::to_string(price);
  upgradePriceTxt->color = Core::Instance().itemsManager->HasAmount(ItemsSubType::Gold, price) ? kWhite : kit::kRed;
}

void WMonstersInfo::OnButtonClick(std::string_view btnName) {
  if (btnName == "close" && IsClosable()) Controller().CloseWindow();
  if (btnName == "next") Browse(1);
  if (btnName == "prev") Browse(-1);
  if (btnName == "upgrade") OnUpgradeBtnClick();
}

void WMonstersInfo::Browse(int step) {
  if (IsUpgradeTutorial()) return;
  data_.orderIdx += step;
  // The place is an index into the cards of the monsters window; at() throws if a step leaves
  // them.
  data_.monsterId = data_.wMonsters->uiControllers.at(static_cast<size_t>(data_.orderIdx))->id;
  Refresh();
}

void WMonstersInfo::OnUpgradeBtnClick() {
  const Core& core = Core::Instance();
  const MonsterID id = data_.monsterId;
  // Sent before the gold is checked, so the tutorial hears of the tap even when the price can't be
  // paid.
  Tutorial().TriggerTutorial("upgrade_button_clicked");
  if (!core.itemsManager->HasAmountShowInsufficientWindow(ItemsSubType::Gold, MonsterUpgrade::Price(id))) return;
  // The id is copied because data_ may change later. WhileAlive wraps only the part that touches
  // this window, so the upgrade itself doesn't hang on it.
  const Action onConfirm = [id, onUpgraded = WhileAlive([this] { OnUpgraded(); })] {
    MonsterUpgrade::Perform(id, onUpgraded);
  };
  core.windowManager->ShowWindow("WUpgradeMonster", WUpgradeMonsterData{id, onConfirm});
}

void WMonstersInfo::OnUpgraded() {
  Refresh();
  upgradePS->Play();
  Animate(monsterDisplay->GetNode()).PunchScale(0.2F, 0.5F);
  Tutorial().TriggerTutorial("monster_upgraded");
  // OnButtonClick ignores "close" while the window isn't closable, so the lesson's player gets the
  // way out here, once the upgrade is done.
  if (IsUpgradeTutorial()) SetClosable(true);
}

void WMonstersInfo::OnWindowOpened() {
  // If closing began before the opening had ended, the tutorial isn't told of an opening.
  if (!Controller().IsClosing()) Tutorial().TriggerTutorial("window_opened");
}

void WMonstersInfo::OnWindowBeginClose() { Tutorial().TriggerTutorial("window_begin_close"); }

void WMonstersInfo::OnWindowClosed() { Tutorial().TriggerTutorial("window_closed"); }

}  // namespace yumblet
