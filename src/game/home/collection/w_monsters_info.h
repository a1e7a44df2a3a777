#pragma once

#include <string_view>
#include <vector>

#include "game/home/collection/collection_window.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

class Image;
class MonsterDisplay;
class MonsterInfoUIController;
class ParticleSystem;
class Text;
class WMonsters;

struct WMonstersInfoData {
  MonsterID monsterId = MonsterID::Mon0;
  // Its place among the cards of that window, which next and previous walk through.
  int orderIdx = 0;
  Ref<WMonsters> wMonsters;
};

// One monster's details, what it produces, and the offer to upgrade it.
class WMonstersInfo : public CollectionWindow {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  void OnWindowBeginClose() override;
  void OnWindowClosed() override;

  // "close", "next", "prev" or "upgrade".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<Image> infoBG;
  Ref<Text> rarityText;
  Ref<Text> stageText;
  Ref<Text> strengthText;
  Ref<MonsterDisplay> monsterDisplay;
  Ref<ParticleSystem> upgradePS;
  // As many as the monster with the most levels needs.
  std::vector<Ref<MonsterInfoUIController>> uiControllers;
  // The button with its price.
  Ref<Node> upgradeOffer;
  Ref<Text> upgradePriceTxt;
  Ref<Node> nextButton;
  Ref<Node> prevButton;

 private:
  void Awake() override;

  void Refresh();
  void ShowProducedItems();
  void ShowUpgradeOffer();
  void Browse(int step);
  void OnUpgradeBtnClick();
  void OnUpgraded();

  WMonstersInfoData data_;
};

void BuildMonstersInfoWindow(Node& root, WMonstersInfo& window);

}  // namespace yumblet
