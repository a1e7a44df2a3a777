#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

namespace yumblet {

// Looks at the world from its node's position and fills the screen.
class Camera : public Component {
 public:
  // The camera that was enabled last and still runs, or null.
  static Camera* Main();

  // The part of the world in view.
  Rect View() const;
  Transform WorldToScreenTransform() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenTransform() * point; }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreenTransform().Inverse() * point; }

  // Half the height of the view, in world units.
  float orthographicSize = 6.4F;
  Color background = kBlack;

 private:
  void OnEnable() override;
};

}  // namespace yumblet
