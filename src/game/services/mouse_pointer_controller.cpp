/*
 * Moves its node to the pointer at every update and plays the hand's tap and release animations as
 * fingers go down and up; the node must already carry a HandController.
 */
#include "game/services/mouse_pointer_controller.h"

#include "engine/input/touch.h"
#include "game/tutorial/hand_controller.h"

namespace yumblet {

void MousePointerController::Start() {
  HandController& hand = *GetNode().Get<HandController>();
  hand.Play("normal");
  Listen(Touch::OnFingerDown, [&hand](const Finger&) { hand.Play("tap"); });
  Listen(Touch::OnFingerUp, [&hand](const Finger&) { hand.Play("release"); });
}

void MousePointerController::Update() { GetNode().SetWorldPosition(Touch::pointerPosition); }

}  // namespace yumblet
