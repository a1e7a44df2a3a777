/*
 * Plays the alien's beam and moods on parts that the layout has bound to its fields. The beam runs
 * on tweens, the faces on named animator states, which must match those that the layout adds.
 */
#include "game/garden/alien/alien_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/monsters/monster_rules.h"

namespace yumblet {

void AlienController::SpawnAnim(MonsterRarity rarity) {
  const Color color = MonsterRules::GetRarityColor(rarity);
  warpPS->startColor = color;
  warpPS->Play();

  // A fade left over from the previous monster would otherwise dim the new beam too early.
  Animate(beam).Kill();
  beam->color = Lerp(color, kWhite, 0.6F);
  beam->GetNode().scale.x = 0;
  Animate(beam->GetNode()).Scale(1, 0.3F).SetEase(Ease::OutBack);
  Animate(beam).Fade(0, 0.4F).SetDelay(1);
}

void AlienController::PlaySpawnExpression(MonsterRarity rarity) {
  using enum MonsterRarity;
  animator->Play(rarity == Legendary ? "spawn 3" : rarity == Rare ? "spawn 2" : "spawn 1");
  // A second monster within two seconds restarts the wait, so the first timer can't cut its
  // expression short.
  Stop("Idle");
  Invoke("Idle", Seconds(2), [this] { PlayIdleExpression(); });
}

void AlienController::PlayIdleExpression() { animator->Play("idle"); }

void AlienController::PlayTalkAnim() { animator->Play("talk"); }

}  // namespace yumblet
