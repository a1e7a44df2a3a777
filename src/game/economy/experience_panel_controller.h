#pragma once

#include "game/economy/currency_panel_controller.h"

namespace yumblet {

class Image;

// The experience bar, which performs the level-up when it is full. Layouts make it with ExperiencePanel.
class ExperiencePanelController : public CurrencyPanelController {
 public:
  void UpdateValue() override;
  void UpdateValueToActualTotalValue() override;

  Ref<Image> fillBar;
  Ref<Text> levelText;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  int GetTotalValue() const override;
  void OnUpdateValue() override;
  void OnCompleteUpdateValue() override;
  void ShowTooltip() override;
  void ShowLevel();
  void ShowFill(float fill);

  // The bar has more to count once the level-up window has gone.
  bool isWaitingForWindow_ = false;
};

}  // namespace yumblet
