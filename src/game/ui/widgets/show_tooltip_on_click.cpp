/*
 * Turns a click on the node's Button into a tooltip, and hides the tooltip when the button is
 * deselected or this component is destroyed. The texts are chosen at each click, so a change to
 * the public fields shows at the next one.
 */
#include "game/ui/widgets/show_tooltip_on_click.h"

#include "engine/audio/sound.h"
#include "engine/canvas/button.h"
#include "game/core/core.h"
#include "game/economy/currency_utilities.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {

void ShowTooltipOnClick::Start() {
  auto& button = GetNode().GetOrAdd<Button>();
  Listen(button.onClick, [this] { Show(); });
  Listen(button.onDeselect, Utilities::HideTooltip);
}

void ShowTooltipOnClick::OnDestroy() { Utilities::HideTooltip(); }

void ShowTooltipOnClick::Show() const {
  Sound::Play("pop");
  std::string title = tooltipTitleText;
  std::string description = tooltipDescriptionText;
  if (!regularDataString.empty()) {
    const CurrencyData item = CurrencyUtilities::ParseSingle(regularDataString);
    title = item.GetDisplayName();
    description = item.GetDescription();
  }
  // With a data string this tests the item's own texts: they have replaced the two fields, even
  // where they are empty.
  if (title.empty() && description.empty()) return;
  Core::Instance().tooltipManager->ShowTooltip(std::move(title), std::move(description), GetNode().WorldPosition(),
                                               isWorldPosition, tooltipArrowPosition, tooltipWidth, tooltipOffsetY);
}

}  // namespace yumblet
