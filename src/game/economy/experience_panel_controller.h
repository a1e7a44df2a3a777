#pragma once

#include "game/economy/currency_panel_controller.h"

namespace yumblet {

class Image;

// The experience bar, which performs the level-up when it is full. Layouts make it with ExperiencePanel.
class ExperiencePanelController : public CurrencyPanelController {
 public:
  // No bar counts while a level-up window is open or on its way.
  static bool IsWLevelUpActive();

  void UpdateValue() override;
  void UpdateValueToActualTotalValue() override;

  Ref<Image> fillBar;
  Ref<Text> levelText;

 private:
  void Awake() override;
  void Start() override;
  int GetTotalValue() const override;
  void OnUpdateValue() override;
  void OnCompleteUpdateValue() override;
  void ShowTooltip() override;
  void ShowLevel();
};

}  // namespace yumblet
