#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"

namespace yumblet {

// Flashes a bumper when the ball hits it. The kick itself is the collider's bounciness.
class BumperController : public Component, public ContactListener {
 public:
  explicit BumperController(SpriteRenderer& litFace) : litFace_(litFace) {}

 private:
  void OnCollisionEnter(const Collision& /*collision*/) override {
    Stop("Flash");
    litFace_->color.a = 1;
    litFace_->GetNode().scale = Vec2(1.2F);
    Animate(litFace_).Fade(0, 0.4F).SetEase(Ease::InQuad).Named("Flash");
    Animate(litFace_->GetNode()).Scale(1, 0.15F).Named("Flash");
  }

  Ref<SpriteRenderer> litFace_;
};

}  // namespace yumblet
