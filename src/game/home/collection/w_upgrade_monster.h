#pragma once

#include <string_view>

#include "game/home/collection/collection_window.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

class MonsterInfoUIController;
class Text;

struct WUpgradeMonsterData {
  MonsterID monsterId = MonsterID::Mon0;
  // Runs when the window has closed.
  Action onConfirm;
};

// Asks before an upgrade, and shows what it will bring.
class WUpgradeMonster : public CollectionWindow {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;

  // "cancel" or "confirm".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> descText;
  Ref<MonsterInfoUIController> unlockInfoController;
  Ref<Text> expGainedAmtTxt;

 private:
  Action onConfirm_;
};

void BuildUpgradeMonsterWindow(Node& root, WUpgradeMonster& window);

}  // namespace yumblet
