#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace yumblet {

class Animator;

// Shows how to steer the claw: a hand holds one half of the screen, at first the left. The garden makes it under its
// canvas from the key "move_claw_tutorial", and the action "hide_move_tutor" ends it.
class GardenTutorialController : public Component {
 public:
  void PlayLeft();
  void PlayRight();

  // A demo is showing.
  static inline bool isActive = false;

  Ref<Animator> animator;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override { isActive = true; }
  void OnDisable() override { isActive = false; }
  // `side` is -1 for the left half and 1 for the right.
  void Pose(float side, float seconds);
  void KeepHintOutOfTheLane();

  // Where the arrow and the hand stand in their half as laid out.
  std::optional<Vec2> hintHeights_;
};

}  // namespace yumblet
