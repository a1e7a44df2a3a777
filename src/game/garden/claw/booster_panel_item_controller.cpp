/*
 * Connects one claw button to the item counts, the tutorial, the tooltips and the local save.
 * Awake subscribes to all of them, and OnSelect decides whether a tap picks this claw or closes
 * the panel.
 */
#include "game/garden/claw/booster_panel_item_controller.h"

#include "engine/audio/sound.h"
#include "engine/canvas/toggle.h"
#include "engine/input/selectable.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/garden/claw/claw_panel_controller.h"
#include "game/player/local_save_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {
namespace {

constexpr float kTooltipWidth = 250;
constexpr float kTooltipOffset = 85;

}  // namespace

void BoosterPanelItemController::Awake() {
  ShowAmount();
  Listen(Core::Instance().itemsManager->OnValueUpdated, [this] { ShowAmount(); });
  Listen(GetNode().Get<Toggle>()->onValueChanged, [](bool isOn) {
    if (isOn) Core::Instance().tutorialManager->TriggerTutorial("claw_booster_clicked");
  });
  Selectable& selectable = *GetNode().Get<Selectable>();
  Listen(selectable.OnSelect, [this](const Finger&) { OnSelect(); });
  Listen(selectable.OnDeselect, [] {
    // While the game quits, the hub may already be gone.
    if (!Core::isQuitting) Core::Instance().tooltipManager->HideTooltipImmediately();
  });
}

void BoosterPanelItemController::ShowAmount() const {
  // The normal claw has no count, so its text is never touched.
  if (IsBooster()) amountText->text = std::to_string(Core::Instance().itemsManager->GetAmount(itemType));
}

void BoosterPanelItemController::OnSelect() {
  if (ClawPanelController::IsLockedByTutorial()) return;
  Sound::Play("pop");
  Node& node = GetNode();
  ClawPanelController& panel = *node.GetInParent<ClawPanelController>();
  // With the panel tweened in, a tap only deselects this claw and sends the panel out. The early
  // return keeps the remembered claw as it was and shows no tooltip.
  if (panel.tweenedIn) {
    node.Get<Selectable>()->Deselect();
    panel.TweenOut();
    return;
  }

  if (IsBooster()) {
    Core::Instance().itemsManager->ShowTooltip(itemType, node, TooltipArrow::BOTTOM, kTooltipWidth, kTooltipOffset);
  } else {
    Core::Instance().tooltipManager->ShowTooltip("Normal Claw", "", node.WorldPosition(), false, TooltipArrow::BOTTOM,
                                                 kTooltipWidth, kTooltipOffset);
  }
  // The claw is remembered by its place among its siblings, so reordering the buttons changes what
  // a stored value means.
  LocalSaveManager::localData.lastClawUsed = node.SiblingIndex();
  LocalSaveManager::SaveToDisk();
}

}  // namespace yumblet
