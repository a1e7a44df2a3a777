#pragma once

#include <vector>

#include "engine/audio/sound_loop.h"
#include "engine/scene/component.h"

namespace yumblet {

class Tween;
struct Finger;

// Moves the garden's camera, on whose node it sits, between the open stages, and keeps the mist over the locked ones.
class GardenView : public Component {
 public:
  // Half the height of the unzoomed view on this screen.
  static float HalfHeight();
  // Half the height of the view while the claw hovers at the top of the garden: a little more than HalfHeight where
  // that shows whole a monster (given by the world bounds of its pictures) that the screen's foot would cut.
  static float HoverHalfHeight(const std::vector<Rect>& monsters);

  // With `justUnlocked` it starts at the deepest of the stages and lifts the mist from it.
  void Open(int availableStages, bool justUnlocked);
  bool IsRevealing() const { return isRevealing_; }

  // The nearest height at which the camera shows nothing above the garden or below its open stages.
  float GetCameraYClampedPosition(float posY) const;
  // The bounds for a follow camera: the same, but that it may go a little lower with the claw.
  Rect Confiner() const;

  // Stage 0 is the top of the garden. A locked stage is refused with a text and a shake.
  void ViewStage(int stage);
  int CurrentStage() const { return currentViewStage_; }
  // Ends the swiping between stages, and moves to that height for an attempt.
  Tween& RiseTo(float posY);

  // While this is set, the camera keeps to its height.
  Ref<Node> transformFollowedByCam;
  Event<> OnRevealed;

 private:
  void Awake() override;
  void LateUpdate() override;

  void RevealStage(Node& mist, int stageToView);
  void RefuseStage(int stage);
  void OnFingerSwipe(const Finger& finger);
  float HeightOf(int stage) const;

  int availableStages_ = 1;
  int currentViewStage_ = 1;
  bool isRevealing_ = false;
  Subscription swipes_;
  SoundLoop waterfallSound_;
};

}  // namespace yumblet
