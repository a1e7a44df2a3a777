#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Makes the owner's node a Selectable. A tap on it calls `showTooltip`, and the tooltip goes with the selection.
void ShowTooltipOnSelect(Component& owner, Action showTooltip);

}  // namespace yumblet
