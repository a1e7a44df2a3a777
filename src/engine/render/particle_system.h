#pragma once

#include <vector>

#include "base/random.h"
#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace yumblet {

// Each particle draws its own value between the two.
struct Spread {
  constexpr Spread(float value) : min(value), max(value) {}
  constexpr Spread(float low, float high) : min(low), max(high) {}

  float min;
  float max;
};

// Lengths are in the node's own units: world units in the world, canvas units under a canvas.
struct ParticleSettings {
  Sprite sprite;
  // Each particle takes one of these at random; with none it takes the system's `startColor`.
  std::vector<Color> colors;
  // How many appear at each Play, and then each second for `duration` seconds, or until Stop when that is 0.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  // They start anywhere in a box of this size, moved `startRadius` along their direction.
  Vec2 area{0};
  float startRadius = 0;
  Spread lifetime = 1;
  Spread direction{0, 360};
  Spread speed = 1;
  Vec2 gravity{0};
  float drag = 0;
  // The width at birth, and the share of it that is left at the end.
  Spread size = 0.2F;
  float endSize = 1;
  Spread rotation{0, 360};
  Spread spin = 0;
  // Points the sprite's right along the flight, instead of `rotation`.
  bool facesDirection = false;
  // The shares of its life over which a particle fades in and out.
  float fadeIn = 0;
  float fadeOut = 0.4F;
  // Whether the particles stay behind when the node moves. Only for the world.
  bool staysBehind = false;
  bool playsOnStart = false;
  TimeBase timeBase = TimeBase::Game;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {}

  void Play();
  // Lets no more appear; those in flight finish.
  void StopEmitting() { isEmitting_ = false; }
  bool IsEmitting() const { return isEmitting_; }
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }

  void Draw(DrawList& list, const Brush& brush, const Rect& rect) override;

  ParticleSettings settings;
  Color startColor;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Start() override;
  void Update() override;
  void Emit();
  float Within(Spread spread) { return random_.Range(spread.min, spread.max); }

  std::vector<Particle> particles_;
  // Its own source, so that retouching an effect does not change how a seeded game plays.
  RandomSource random_{Id().slot};
  bool isEmitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace yumblet
