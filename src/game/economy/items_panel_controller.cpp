/*
 * Shows the balance of one item, whose sub type selects the icon, the number and the tooltip. It
 * follows OnValueUpdated by jumping to the new balance, except while a count is running.
 */
#include "game/economy/items_panel_controller.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {

void ItemsPanelController::Awake() {
  CurrencyPanelController::Awake();
  Listen(Core::Instance().itemsManager->OnValueUpdated, [this] {
    if (!IsAnimatingValue()) UpdateValueToActualTotalValue();
  });
}

void ItemsPanelController::Start() {
  // Read here and not in the constructor, because the sub type may be set after the panel has been
  // made.
  image->sprite = ItemsManager::GetTextureNameByType(SubType());
  // A temporary panel does not register itself with the manager.
  if (!isTemporaryPanel) Core::Instance().itemsManager->RegisterPanel(*this);
  CurrencyPanelController::Start();
}

int ItemsPanelController::GetTotalValue() const { return Core::Instance().itemsManager->GetAmount(SubType()); }

void ItemsPanelController::OnUpdateValue() {
  const Core& core = Core::Instance();
  if (SubType() == ItemsSubType::PrizeToken) {
    text->text = fmt::format("{}/{}", valueDisplayed_, core.itemsManager->GetMaxValue(SubType()));
  } else if (SubType() == ItemsSubType::CatchToken && !TutorialManager::isCaughtSecondMonster) {
    // Replaces the number, whatever the balance is, until the second monster has been caught.
    text->text = "FREE";
  } else {
    CurrencyPanelController::OnUpdateValue();
  }
}

void ItemsPanelController::ShowTooltip() {
  Core::Instance().itemsManager->ShowTooltip(SubType(), GetNode(), TooltipArrow::AUTO);
}

}  // namespace yumblet
