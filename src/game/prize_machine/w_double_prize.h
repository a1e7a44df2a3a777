#pragma once

#include "game/ui/window.h"

namespace yumblet {

class Image;
class PrizeMachineSceneController;
class Text;

// Offers, for a few seconds, to double the prize just won for a video. Its record is a Ref to the scene's controller.
class WDoublePrize : public Window {
 public:
  static constexpr float OFFER_COUNTDOWN = 4;

  void InitWithData(const std::any& data) override;
  // Acts on "watch".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> descText;
  Ref<Text> countdownText;
  Ref<Image> countdownImg;
  Ref<Image> prizeImg;
  Ref<Node> watchButton;

 private:
  Routine CountDown();
  void OnEarnedReward();

  Ref<PrizeMachineSceneController> cont_;
  JobHandle countdown_;
};

void BuildDoublePrizeWindow(Node& root, WDoublePrize& window);

}  // namespace yumblet
