#pragma once

#include "base/task.h"
#include "engine/scene/component.h"
#include "game/economy/currency_data.h"
#include "game/economy/pending_change.h"

namespace yumblet {

class Image;
class Text;

struct WLevelUpData {
  CurrencyData reward;
  PendingChange gain;
  // The save of the new level and its reward.
  AnyTask saveTask;
};

// Celebrates a new level and hands over its reward. It lies on the top layer, outside the stack of windows and over
// them, and a tap anywhere or the back key dismisses it; before that the back key does nothing.
class WLevelUp : public Component {
 public:
  // When the old number gives way to the new one, and from when a tap counts.
  static constexpr float kLevelChangeTime = 1.2F;
  static constexpr float kTapTime = 4.2F;

  void InitWithData(WLevelUpData data);

  Ref<Text> levelPrevText;
  Ref<Text> levelText;
  Ref<Text> unlockText;
  Ref<Image> rewardImage;
  Ref<Text> rewardAmountText;

 private:
  void ShowLevel(int level);
  Routine Dismiss();

  WLevelUpData data_;
  Subscription taps_;
  Subscription backKey_;
};

void BuildLevelUpWindow(Node& root);

}  // namespace yumblet
