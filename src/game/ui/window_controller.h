#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Makes its node a window of the stack, and plays its animations, on unscaled time.
class WindowController : public Component {
 public:
  // Puts this window on top of the stack.
  void ShowWindow(bool useAnim = true, std::function<void(Node&)> activatedAction = {});
  // `closedAction` runs when the window has been hidden.
  void CloseWindow(bool useAnim = true, bool destroyOnClose = true, Action closedAction = {});

  bool IsTweening() const { return runningAnimations_ > 0; }
  // From the start of its close on. A closing window takes no clicks.
  bool IsClosing() const { return isClosing_; }

  // Whether the back key and a tap on the dim background may close it.
  bool closableByPressingBack = true;

 private:
  friend class WindowManager;

  void SetClosing(bool closing);
  void AnimateShowWindow(Action onComplete);
  void AnimateCloseWindow(Action onComplete);
  Action CountAnimation(Action onComplete);

  int runningAnimations_ = 0;
  bool isClosing_ = false;
  std::vector<Action> closedActions_;
};

}  // namespace yumblet
