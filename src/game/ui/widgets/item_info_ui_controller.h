#pragma once

#include "engine/scene/component.h"
#include "game/economy/currency_data.h"

namespace yumblet {

class Image;
class Text;

// An item's icon with its amount, which explains the item while it is selected. It makes its node a Selectable.
class ItemInfoUIController : public Component {
 public:
  void SetItem(CurrencyData item);

  Ref<Image> img;
  Ref<Text> amountText;
  // The icon fits a square of this side.
  int imageWidth = 80;
  CurrencyData itemData;

 private:
  void Awake() override;
};

// Gives the node the controller, an icon of that side with the amount at its foot, and the size that holds them.
ItemInfoUIController& BuildItemInfo(Node& root, int imageWidth = 80);

}  // namespace yumblet
