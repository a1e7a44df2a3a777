/*
 * As a trigger the gate lets the ball through and notices it leaving, which swings it shut as a
 * solid collider.
 */
#include "game/prize_machine/table/ball_blocker_controller.h"

#include "engine/tween/tweener.h"

namespace yumblet {

void BallBlockerController::Swing(bool open) {
  GetNode().Get<Collider>()->isTrigger = open;
  Animate(blockerVisual_).Rotate(open ? initialRot_ : 0, 0.2F);
}

}  // namespace yumblet
