/*
 * Asks the player to confirm an upgrade and shows what it will unlock. The payload's callback is
 * kept until "confirm" hands it to the closing call, while "cancel" closes without it and does
 * nothing during the upgrade lesson.
 */
#include "game/home/collection/w_upgrade_monster.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "game/data/monster_data.h"
#include "game/economy/currency_utilities.h"
#include "game/home/collection/monster_info_ui_controller.h"
#include "game/home/collection/monster_upgrade.h"
#include "game/monsters/monster_rules.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {

void WUpgradeMonster::InitWithData(const std::any& data) {
  const auto& [id, onConfirm] = std::any_cast<const WUpgradeMonsterData&>(data);
  // The binding only refers into the payload, so the callback is copied to last until the tap.
  onConfirm_ = onConfirm;
  descText->text = fmt::format("Are you sure you want to upgrade {}?\n\nUpgrade will unlock:",
                               MonsterRules::GetDisplayName(id, false));
  const MonsterDataRow& row = MonsterRules::GetRow(id);
  // Levels count from 1 and items from 0, so the current level is the index of the next item: at
  // level 2, index 2 is the third item, the one level 3 brings.
  const std::string& unlocked = row._ProducedItems.at(static_cast<size_t>(MonsterRules::GetLevel(id)));
  unlockInfoController->SetItem(CurrencyUtilities::ParseSingle(unlocked), -1, false, false);
  expGainedAmtTxt->text = std::to_string(MonsterUpgrade::ExpGained(id));
  SetClosable(!IsUpgradeTutorial());
}

void WUpgradeMonster::OnWindowOpened() { Tutorial().TriggerTutorial("window_opened"); }

void WUpgradeMonster::OnButtonClick(std::string_view btnName) {
  if (btnName == "cancel" && IsClosable()) {
    Controller().CloseWindow();
  } else if (btnName == "confirm") {
    Tutorial().TriggerTutorial("upgrade_button_clicked");
    Controller().CloseWindow(true, true, onConfirm_);
  }
}

}  // namespace yumblet
