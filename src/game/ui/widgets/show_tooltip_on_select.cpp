/*
 * Ties a tooltip to the selection of the owner's node: selecting plays a sound and then runs the
 * caller's action, and deselecting hides the tooltip.
 */
#include "game/ui/widgets/show_tooltip_on_select.h"

#include "engine/audio/sound.h"
#include "engine/input/selectable.h"
#include "engine/scene/node.h"
#include "game/ui/ui_utilities.h"

namespace yumblet {

void ShowTooltipOnSelect(Component& owner, Action showTooltip) {
  auto& selectable = owner.GetNode().GetOrAdd<Selectable>();
  owner.Listen(selectable.OnSelect, [showTooltip = std::move(showTooltip)](const Finger&) {
    Sound::Play("pop");
    showTooltip();
  });
  owner.Listen(selectable.OnDeselect, Utilities::HideTooltip);
}

}  // namespace yumblet
