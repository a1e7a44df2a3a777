#pragma once

#include "engine/scene/component.h"
#include "game/monsters/monster_id.h"

namespace yumblet {

class Animator;
class ParticleSystem;
class SpriteRenderer;

// The alien in its craft, made from the template "alien". It delivers the garden's monsters and guides the tutorials.
// Whoever made it moves its node.
class AlienController : public Component {
 public:
  // Off the left edge of the widest screen.
  static constexpr Vec2 kParkPosition{-6.47F, -1.1F};

  // Beams a monster down, in the colour of its rarity.
  void SpawnAnim(MonsterRarity rarity);
  // The rarer the monster, the greater the alien's delight. It lasts two seconds.
  void PlaySpawnExpression(MonsterRarity rarity);
  void PlayIdleExpression();
  void PlayTalkAnim();

  Ref<ParticleSystem> warpPS;
  Ref<SpriteRenderer> beam;
  Ref<Animator> animator;
};

void BuildAlien(Node& root);

}  // namespace yumblet
