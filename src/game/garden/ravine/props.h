#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace yumblet {

class SpriteRenderer;

// What stands behind the play, where the claw passes by it, is drawn this much fainter, so that it reads as far.
inline constexpr Color kFarTint{1, 1, 1, 0.6F};

// Adds a child, named after the sprite, that shows it.
SpriteRenderer& AddPicture(Node& parent, const Sprite& sprite, Vec2 at, int sortingOrder);
// Adds a child that only has particles.
ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, int sortingOrder);
// Makes the node as solid as the sprite's shapes.
Collider& AddSolid(Node& node, const Sprite& sprite, int layer);
// Adds a child that notices what overlaps the rectangle.
Node& AddTrigger(Node& parent, std::string name, const Rect& area, int layer);

// Plays a burst at that place of the world, and clears it away afterwards.
void PlayBurst(ParticleSettings settings, Vec2 at);

// Swings between -1 and 1 that many times a second.
float Wave(float seconds, float frequency);

}  // namespace yumblet
