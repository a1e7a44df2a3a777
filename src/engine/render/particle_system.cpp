/*
 * Spawns sprites that live for a short time, moves them and draws them, with positions kept in the
 * node's space or, with `staysBehind`, in the world's. Play emits the burst and opens the steady
 * emission that Update carries on, both through Emit. Update ages and removes particles before it
 * adds new ones, so those start the next Update at age zero.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace yumblet {
namespace {

// A length of 0 gives 1 for a distance of 0 or more and never reaches the division, so a fade of 0
// means no fade.
float Ramp(float distance, float length) { return distance < length ? distance / length : 1; }

}  // namespace

void ParticleSystem::Start() {
  if (settings.playsOnStart) Play();
}

void ParticleSystem::Play() {
  isEmitting_ = settings.rate > 0;
  elapsed_ = 0;
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::Emit() {
  // Drawn once, so that the starting offset, the velocity and a sprite that faces its direction
  // all agree.
  const float direction = Within(settings.direction);
  const Vec2 offset = Vec2(random_.Value(), random_.Value()) - 0.5F;
  const Vec2 place = offset * settings.area + Heading(direction) * settings.startRadius;
  particles_.push_back({
      .position = settings.staysBehind ? GetNode().WorldPosition() + place : place,
      .velocity = Heading(direction) * Within(settings.speed),
      .color = settings.colors.empty() ? startColor : random_.Pick(settings.colors),
      .size = Within(settings.size),
      .rotation = settings.facesDirection ? direction : Within(settings.rotation),
      .spin = Within(settings.spin),
      .lifetime = Within(settings.lifetime),
  });
}

void ParticleSystem::Update() {
  const float seconds = Time::Delta(settings.timeBase);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Dividing by the drag term, rather than subtracting it, keeps a long frame from turning the
    // velocity round.
    particle.velocity = (particle.velocity + settings.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!isEmitting_) return;
  // The fraction left over is carried to the next frame: at a rate of 30 and 60 frames a second,
  // 0.5 is added each time and every second frame emits one.
  for (owed_ += settings.rate * seconds; owed_ >= 1; --owed_) Emit();
  elapsed_ += seconds;
  isEmitting_ = settings.duration == 0 || elapsed_ < settings.duration;
}

void ParticleSystem::Draw(DrawList& list, const Brush& brush, const Rect& /*rect*/) {
  const Sprite& sprite = settings.sprite;
  if (particles_.empty() || !sprite) return;
  // World positions must not move with the node, so the inverse takes its transform back out of
  // the brush.
  const Transform space =
      settings.staysBehind ? brush.transform * GetNode().WorldTransform().Inverse() : brush.transform;
  // One unit wide, with the sprite's proportions: 200 by 100 texels give 1 by 0.5, so scaling by
  // `size` sets the width.
  const Rect unitQuad = Rect::Around(Vec2(0), sprite->size / sprite->size.x);
  Brush own = brush;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * std::lerp(1.F, settings.endSize, life);
    own.transform = space * Transform::From(particle.position, particle.rotation, Vec2(size));
    own.tint = brush.tint * particle.color;
    own.tint.a *= Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);
    list.AddQuad(own, sprite->texture, unitQuad, sprite->uv);
  }
}

}  // namespace yumblet
