#pragma once

#include "game/economy/currency_panel_controller.h"
#include "game/economy/currency_types.h"

namespace yumblet {

class Image;

// The balance panel of one item. Layouts make it with ItemsPanel.
class ItemsPanelController : public CurrencyPanelController {
 public:
  explicit ItemsPanelController(ItemsSubType subType) { subTypeIdx = static_cast<int>(subType); }

  ItemsSubType SubType() const { return static_cast<ItemsSubType>(subTypeIdx); }

  Ref<Image> image;

 private:
  void Awake() override;
  void Start() override;
  int GetTotalValue() const override;
  void OnUpdateValue() override;
  void ShowTooltip() override;
};

}  // namespace yumblet
