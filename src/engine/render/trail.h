#pragma once

#include <deque>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace yumblet {

// A ribbon that follows its node through the world, narrowing and fading towards its tail.
class Trail : public Graphic {
 public:
  explicit Trail(Sprite sprite) : sprite_(std::move(sprite)) {}

  void Draw(DrawList& list, const Brush& brush, const Rect& rect) override;

  bool emitting = false;
  // In world units, and in seconds of game time.
  float width = 0.3F;
  float lifetime = 0.3F;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void LateUpdate() override;

  // Only the sprite's middle column is used, stretched along the ribbon.
  Sprite sprite_;
  std::deque<Mark> marks_;
};

}  // namespace yumblet
