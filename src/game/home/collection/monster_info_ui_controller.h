#pragma once

#include "engine/scene/component.h"
#include "game/economy/currency_data.h"

namespace yumblet {

class Image;
class Text;

// One of the items that a monster produces, which explains itself while it is selected. It makes its node a Selectable.
class MonsterInfoUIController : public Component {
 public:
  // `idx` is the level that unlocks it. An item that is completely locked keeps its kind and amount secret.
  void SetItem(CurrencyData itemData, int idx, bool isLocked, bool completelyLocked);

  Ref<Image> itemSlotImg;
  Ref<Image> img;
  Ref<Text> amountText;
  Ref<Node> locked;

 private:
  void Awake() override;
  void ShowTooltip() const;

  CurrencyData itemData_;
  int idx_ = 0;
  bool isLocked_ = false;
};

}  // namespace yumblet
