/*
 * Runs two endless routines side by side: one squashes the parent eye to blink, the other moves
 * the pupil within it. They work on different nodes, so neither disturbs the other's tweens.
 */
#include "game/garden/alien/eye_controller.h"

#include <algorithm>

#include "base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweener.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

constexpr int kLooksPerSearch = 11;

}  // namespace

void EyeController::Awake() {
  target = NearestMonster();
  StartRoutine(Blink());
  StartRoutine(Look());
}

Routine EyeController::Blink() {
  for (;;) {
    co_await Seconds(Random().Range(1.F, 6.F));
    Node& eye = *GetNode().Parent();
    eye.scale = Vec2(1);
    // Unscaled, so that a pause never leaves the eye shut.
    Animate(eye).Scale({1, 0}, 0.2F).SetLoops(2, LoopType::Yoyo).Unscaled();
  }
}

Routine EyeController::Look() {
  // The pupil jumps straight to its place until a search first changes the target. From then on it
  // glides.
  bool glides = false;
  for (int look = 1;; ++look) {
    if (target) {
      // Measured on the screen, because the tutorials' guide flies on a canvas.
      const Vec2 way = ScreenTransformOf(*target).origin - ScreenTransformOf(*GetNode().Parent()).origin;
      // Only the direction counts: the pupil sits at the full radius however near the monster is.
      const Vec2 place = Normalized(way) * radius;
      if (glides) {
        // A new glide of half a second starts about every 0.05 seconds, so the one before must go
        // first.
        Animate(GetNode()).Kill();
        Animate(GetNode()).LocalMove(place, 0.5F);
      } else {
        GetNode().position = place;
      }
    }
    // Searching the whole scene is left to every eleventh look, roughly each 0.55 seconds.
    if (look % kLooksPerSearch == 0) {
      const Ref<Node> former = std::exchange(target, NearestMonster());
      glides = glides || former != target;
    }
    co_await Seconds(0.05F);
  }
}

Node* EyeController::NearestMonster() const {
  const std::vector<Monster*> monsters = Scenes::FindAllOfType<Monster>();
  const auto nearest =
      std::ranges::min_element(monsters, {}, [here = GetNode().WorldPosition()](const Monster* monster) {
        return glm::distance(here, monster->GetNode().WorldPosition());
      });
  // Without monsters there is no target, and the pupil stays where it is.
  return nearest == monsters.end() ? nullptr : &(*nearest)->GetNode();
}

}  // namespace yumblet
