#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/core/constants.h"

namespace yumblet {

class Image;
class ShopItemController;
class Text;

// The shop's top section: three prizes in every period, each for one video and claimed in order. A period begins only
// while the shop is open. The section hides itself when the player is not offered any.
class FreeRewardsPanel : public Component {
 public:
  struct Slot {
    Ref<Image> background;
    Ref<Image> itemImage;
    Ref<Text> nameText;
    Ref<Text> amountText;
    Ref<Text> statusText;
    Ref<Node> button;
    Ref<ShopItemController> entry;
  };

  void WatchFreeReward();

  Ref<Text> resetText;
  std::array<Slot, Constants::FREE_REWARDS_COUNT> slots;

 private:
  void Awake() override { Refresh(); }
  void Refresh();
  void ShowSlot(int index);
  void ShowCountdown();
};

}  // namespace yumblet
