#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/kit/piece.h"

namespace yumblet {

class Toggle;
class ToggleGroup;

// The drawer of claws at the screen's right edge. While it is closed only the chosen claw shows.
class ClawPanelController : public Component {
 public:
  // Opens or closes it, unless a tutorial forbids that.
  void Toggle();
  // In closes it, and out opens it.
  void TweenIn();
  void TweenOut();
  // Switches to the normal claw, as the player would, and remembers it. A closed panel shows it in place of the other.
  void ChooseNormalClaw();

  // Whether the running tutorial is one that keeps the player away from the claws.
  static bool IsLockedByTutorial();

  Ref<ToggleGroup> clawBoosterTG;
  // Normal, super, ultra and master. Each one's node has a BoosterPanelItemController and a Selectable.
  std::vector<Ref<yumblet::Toggle>> clawBoosterToggles;
  Ref<Node> arrowIcon;
  float hideXPos = 0;
  bool isTweening = false;
  bool tweenedIn = true;

 private:
  void Awake() override;
  void Start() override;

  void Slide(bool open);
  void ShowToggles(bool all) const;

  float openXPos_ = 0;
};

// The drawer, anchored to the bottom right corner of its parent with its foot `y` above it. It is 150 high, and 170 of
// its width show while it is closed. A tap on its handle calls `onHandle`, which the owner keeps.
kit::Piece BoosterPanel(float y, Component& owner, Action onHandle);

}  // namespace yumblet
