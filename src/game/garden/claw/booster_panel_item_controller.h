#pragma once

#include "engine/scene/component.h"
#include "game/economy/currency_types.h"

namespace yumblet {

class Text;

// One claw of the booster panel: its count, its tooltip, and the memory of having been chosen.
class BoosterPanelItemController : public Component {
 public:
  explicit BoosterPanelItemController(ItemsSubType type) : itemType(type) {}

  // Gold stands for the normal claw.
  const ItemsSubType itemType;
  Ref<Text> amountText;

 private:
  void Awake() override;

  bool IsBooster() const { return itemType != ItemsSubType::Gold; }
  void ShowAmount() const;
  void OnSelect();
};

}  // namespace yumblet
