#pragma once

#include "game/ui/window.h"

namespace yumblet {

class Text;

// Tells a player without prize batteries when the free refill returns, and offers a video or the shop meanwhile.
class WNoPrizeBattery : public Window {
 public:
  // "no", "shop" or "watch".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> txtDesc;
  Ref<Text> limitText;

 private:
  void Awake() override;
  void Watch() const;

  // The videos left today, as of the opening.
  int64_t limit_ = 0;
};

void BuildNoPrizeBatteryWindow(Node& root, WNoPrizeBattery& window);

}  // namespace yumblet
