#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ui/tooltip_manager.h"

namespace yumblet {

// Makes the Button on its node show a tooltip until the next touch elsewhere.
class ShowTooltipOnClick : public Component {
 public:
  // An item text, whose item is then named and described in place of the two texts below.
  std::string regularDataString;
  std::string tooltipTitleText;
  std::string tooltipDescriptionText;
  bool isWorldPosition = false;
  float tooltipWidth = 500;
  float tooltipOffsetY = 60;
  TooltipArrow tooltipArrowPosition = TooltipArrow::AUTO;

 private:
  void Start() override;
  void OnDestroy() override;

  void Show() const;
};

}  // namespace yumblet
