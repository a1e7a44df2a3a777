#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Toggle;

// Of the toggles that name this group, inactive ones included, at most one is on.
class ToggleGroup : public Component {
 public:
  // The one that is on, or null.
  Toggle* ActiveToggle() const;

  // Whether a click may switch off the one that is on.
  bool allowSwitchOff = false;
};

}  // namespace yumblet
