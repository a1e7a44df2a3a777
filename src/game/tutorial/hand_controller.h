#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace yumblet {

class Animator;
class Image;

// The pointing hand. Its node is the spot that the fingertip touches. The animation's states are the names of
// TutorialManager::HandAnim, which tap over and over, and "normal", "tap", "release" and "hold".
class HandController : public Component {
 public:
  // Stays on the middle of the target, in the interface or in the world, or without one on that of the screen.
  void PointAt(Node* target, std::string_view anim);
  void Play(std::string_view anim);

  // Mirrored to reach in from another side. The glove lies to its lower right.
  Ref<Node> arm;
  Ref<Image> glove;
  Ref<Image> ripple;

 private:
  void Awake() override;
  void LateUpdate() override { Follow(); }
  void Follow();

  void PoseTap(float seconds, Vec2 side);
  // `lift` runs from 0, pressed, to 1.
  void PoseGlove(float lift);
  // The ripple shows while `progress` runs from 0 to 1.
  void PoseRipple(float progress);
  // The side, mirrored on each axis on which the glove would leave the screen.
  Vec2 SideWithRoom(Vec2 side) const;

  Ref<Animator> animator_;
  Ref<Node> target_;
};

}  // namespace yumblet
