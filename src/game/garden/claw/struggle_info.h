#pragma once

#include "engine/scene/component.h"
#include "game/ui/widgets/panel_controller.h"

namespace yumblet {

class ClawController;
class SpriteRenderer;

// The popup that follows a lifted monster and shows how hard, and which way, it is about to bump.
class StruggleInfo : public Component {
 public:
  // Flashes through the colours until the strength is known.
  void StartRandomStruggle(Node& transformToFollow);
  void RandomStruggleCompleted(float strength, Direction dir);
  void DisplayReducedStrugglePower(float strength);
  void HideStruggleInfo();

  Ref<Node> struggleInfoGO;
  Ref<SpriteRenderer> arrowSpr;
  Ref<SpriteRenderer> powerBG;

 private:
  void Start() override { HideStruggleInfo(); }
  void LateUpdate() override;

  Routine Flash();
  void StopMoving();

  Ref<Node> transformToFollow_;
  Ref<ClawController> claw_;
};

// Adds the popup to the world, at the height to which the camera rises when an attempt starts.
StruggleInfo& BuildStruggleInfo(Node& parent);

}  // namespace yumblet
