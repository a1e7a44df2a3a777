/*
 * Counts down while the monster is idle and, on running out, switches its sprites between nearly
 * clear and opaque, while leaving Idle or being selected starts the fade back in.
 */
#include "game/monsters/mon12_behaviour.h"

#include "base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/monsters/monster.h"

namespace yumblet {

void Mon12Behaviour::RestartTimer() { secondsLeft_ = Random().Range(3.F, 6.F); }

void Mon12Behaviour::Update() {
  const Monster& monster = *GetNode().Get<Monster>();
  const bool isIdle = monster.state == MonsterState::Idle;
  if (isIdle) secondsLeft_ -= Time::Delta();
  if (secondsLeft_ < 0) {
    RestartTimer();
    SetDisappeared(!disappeared_);
  }
  // This comes after the timer, so a fade-out that falls due while the monster is selected is
  // turned round in the same frame.
  if (disappeared_ && (!isIdle || monster.isSelected)) SetDisappeared(false);
}

void Mon12Behaviour::SetDisappeared(bool disappeared) {
  disappeared_ = disappeared;
  for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>()) {
    // The earlier fade ends first, or two would drive one sprite's opacity.
    Animate(*part).Kill();
    Animate(*part).Fade(disappeared ? 0.05F : 1, 1);
  }
}

}  // namespace yumblet
