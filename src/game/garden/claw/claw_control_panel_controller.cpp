#include "game/garden/claw/claw_control_panel_controller.h"

#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/input/touch.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "platform/kit/kit.h"

namespace yumblet {

void ClawControlPanelController::Awake() {
  ListenWhileRunning(Touch::OnFingerSet, [this](const Finger& finger) { OnFingerSet(finger); });
  // Also while hidden, so that no button comes back pressed. The claw stops by itself when the finger lifts.
  Listen(Touch::OnFingerUp, [this](const Finger&) { ShowPressed(nullptr); });
}

void ClawControlPanelController::OnFingerSet(const Finger& finger) {
  const Node* const hit = HitTest(finger.screenPosition);
  const Ref<ClawController> claw = GardenSceneController::Find()->clawController;
  if (hit == &leftBtnImg->GetNode()) {
    claw->MoveLeft();
    ShowPressed(leftBtnImg.Get());
  } else if (hit == &rightBtnImg->GetNode()) {
    claw->MoveRight();
    ShowPressed(rightBtnImg.Get());
  }
}

void ClawControlPanelController::ShowPressed(const Image* pressed) const {
  for (const Ref<Image> button : {leftBtnImg, rightBtnImg}) {
    button->sprite = button == pressed ? "btn_arrow_pressed" : "btn_arrow";
  }
}

kit::Piece SteeringButtons() {
  using namespace kit;
  // The monsters stand beside the middle, where the claw fits between them, and the ravine's walls rise beyond them:
  // the arrows keep to the walls, so that they hide no monster that the player aims at.
  constexpr float kArrowFromMiddle = 298;
  constexpr float kArrowScale = 0.82F;
  const auto arrow = [](std::string name, float side) {
    return Picture("btn_arrow")
        .Named(std::move(name))
        .Solid()
        .Scale({side * kArrowScale, kArrowScale})
        .At(side * kArrowFromMiddle, 0);
  };
  return Group("Claw Control Panel", {arrow("Left Button", -1), arrow("Right Button", 1)}).Hidden().Do([](Node& node) {
    auto& panel = node.Add<ClawControlPanelController>();
    panel.leftBtnImg = node.Child("Left Button").Get<Image>();
    panel.rightBtnImg = node.Child("Right Button").Get<Image>();
  });
}

}  // namespace yumblet
