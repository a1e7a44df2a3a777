#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace yumblet {

// A view that trails a node. It shows nothing itself: a CameraDirector puts the real camera where it is.
class FollowCamera : public Component {
 public:
  // Moves on by one frame, and gives the middle of the view.
  Vec2 Advance();

  Ref<Node> follow;
  Vec2 offset{0};
  // The seconds, for each axis, in which the view makes up all but a hundredth of its distance.
  Vec2 damping{1};
  // Half the height of the view, in world units.
  float orthographicSize = 6.4F;
  // The view stays inside this; on an axis where it does not fit, it stays in the middle.
  std::optional<Rect> confiner;
  // Among the running ones the highest is shown, and of equals the last made.
  int priority = 0;

 private:
  void OnEnable() override { hasArrived_ = false; }

  bool hasArrived_ = false;
};

// Sits on the camera and shows the best running FollowCamera, blending whenever that changes. While none runs, the
// camera is left to the game.
class CameraDirector : public Component {
 public:
  std::vector<Ref<FollowCamera>> cameras;
  float blendSeconds = 1;
  TimeBase blendTime = TimeBase::Game;

 private:
  void LateUpdate() override;
  FollowCamera* Best() const;

  Ref<FollowCamera> live_;
  Vec2 blendFromPosition_{0};
  float blendFromSize_ = 0;
  float blendElapsed_ = 0;
};

}  // namespace yumblet
