#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace yumblet {

class CurrencyPanelController;
class Pool;

// What the managers of the items and of the experience share: the panels that show a balance, and the animations that
// lead the eye to them. Nothing here changes a balance.
class CurrencyManager : public Component {
 public:
  // The panel that was registered last, and still exists, is the one that the animations use.
  void RegisterPanel(CurrencyPanelController& panel);
  CurrencyPanelController* LastPanel(int subTypeIdx);

  // Raised after every change of one of this manager's balances.
  Event<> OnValueUpdated;

 protected:
  // `templateName` is the key of the panel that slides in where the screen has no fit one.
  CurrencyManager(int totalSubTypes, std::string templateName);

  void Awake() override;

  // Icons burst out at the position and fly to the panel, whose number then counts up.
  void AddAnim(int amount, Vec2 fromPosition, bool isWorldPosition, int subTypeIdx, const std::string& icon);
  // The panel's number counts down under a red "-N".
  void SubtractAnim(int amount, int subTypeIdx);
  // A panel that the player can see, which stays until it has counted.
  CurrencyPanelController& SummonPanel(int subTypeIdx);

 private:
  // The last panel, unless a window covers it.
  CurrencyPanelController* UncoveredPanel(int subTypeIdx);
  CurrencyPanelController& MakeTemporaryPanel(int subTypeIdx, int slideDistance);
  void FlyIcon(const std::string& icon, Vec2 start, float seconds, CurrencyPanelController& panel);
  const char* ArrivalSound(int subTypeIdx) const;

  std::string templateName_;
  std::vector<std::vector<Ref<CurrencyPanelController>>> panels_;
  Ref<Pool> imagePool_;
};

}  // namespace yumblet
