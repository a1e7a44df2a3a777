#pragma once

#include "engine/scene/component.h"

namespace yumblet {

class Text;

// Shows one balance, and counts to its new value when an animation asks for that.
class CurrencyPanelController : public Component {
 public:
  // Counts from the number shown to the balance.
  virtual void UpdateValue();
  // Jumps to the balance.
  virtual void UpdateValueToActualTotalValue();

  // Stops the count, and keeps a temporary panel on screen, for an animation that is about to begin.
  void BeginAnimation();
  // A flying icon has set out for this panel, or has arrived.
  void OnTweenImgStart() { ++objTweenedToThisPanel_; }
  void OnTweenImgComplete();

  // Where the panel's middle is on screen, or will be once it has slid in.
  Vec2 RestingScreenPosition() const;
  bool IsSliding() const;
  // While this holds, a change of the balance does not make the number jump.
  bool IsAnimatingValue() const { return isAnimatingValue_; }

  Ref<Text> text;
  // What pops when an icon arrives.
  Ref<Node> body;
  int subTypeIdx = 0;
  // The panel is drawn over the dark backdrop of windows: set this for a panel inside a window.
  bool isAboveBlackBG = false;
  // An animation made the panel, and it leaves afterwards.
  bool isTemporaryPanel = false;

 protected:
  // The name of the count and of the wait before sliding out.
  static constexpr const char* kCount = "Count";

  void Awake() override;
  void Start() override;

  virtual int GetTotalValue() const = 0;
  // Shows `valueDisplayed_`.
  virtual void OnUpdateValue();
  virtual void OnCompleteUpdateValue();
  virtual void ShowTooltip() = 0;

  int valueDisplayed_ = 0;

 private:
  void SlideOut();

  int objTweenedToThisPanel_ = 0;
  bool isAnimatingValue_ = false;
};

}  // namespace yumblet
