/*
 * Small builders that the ravine's rock, scenery and trigger zones are put together from; each Add
 * helper hangs something on a node it is given and returns it for further setup.
 */
#include "game/garden/ravine/props.h"

#include "engine/render/sprite_renderer.h"
#include "game/garden/ravine/layers.h"
#include "game/ui/widgets/auto_self_destroy.h"

namespace yumblet {

SpriteRenderer& AddPicture(Node& parent, const Sprite& sprite, Vec2 at, int sortingOrder) {
  return parent.AddChild(sprite->name, at).Add<SpriteRenderer>(sprite, sortingOrder);
}

ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, int sortingOrder) {
  auto& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
  particles.sortingOrder = sortingOrder;
  return particles;
}

Collider& AddSolid(Node& node, const Sprite& sprite, int layer) {
  node.layer = layer;
  return node.Add<Collider>(Shape::Of(sprite));
}

Node& AddTrigger(Node& parent, std::string name, const Rect& area, int layer) {
  Node& node = parent.AddChild(std::move(name), area.Center());
  node.layer = layer;
  node.Add<Collider>(Shape::Box(area.Size())).isTrigger = true;
  return node;
}

void PlayBurst(ParticleSettings settings, Vec2 at) {
  Node& burst = Node::Create("Burst");
  burst.position = at;
  // The longest particle lifetime is how long the node is kept. It has to be read here, because
  // the settings are moved away on the next line.
  burst.Add<AutoSelfDestroy>(settings.lifetime.max);
  AddParticles(burst, "Particles", std::move(settings), Depth::kEffects).Play();
}

// Seconds times frequency counts full turns: at 0.02 one swing takes 50 seconds.
float Wave(float seconds, float frequency) { return Heading(360 * seconds * frequency).y; }

}  // namespace yumblet
