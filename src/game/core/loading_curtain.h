#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Animator;
class Text;

// The curtain that hides a scene change, with its "LOADING..." text. It moves on unscaled time.
class LoadingCurtain : public Component {
 public:
  // Each ends when the curtain has arrived. A curtain that is down already stays there.
  Routine Lower(bool withText);
  Routine Raise();
  // Puts it down at once.
  void StayDown();

  // Shows the percent if it is the highest since the last reset and the text is not fading.
  void SetPercent(float percent);
  void ResetPercent() { lastLoadingPercent_ = -1; }

  Ref<Text> loadingText;

 private:
  void Awake() override;
  void Show(bool isShown, float textAlpha);
  // From 0, down, to 1, out of sight.
  void SetLift(float lift);

  Ref<Animator> animator_;
  float lastLoadingPercent_ = -1;
};

}  // namespace yumblet
