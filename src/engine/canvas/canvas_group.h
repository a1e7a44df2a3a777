#pragma once

#include "engine/scene/component.h"

namespace yumblet {

// Fades or locks its node and all below it, on a canvas or in the world.
class CanvasGroup : public Component {
 public:
  static constexpr Role kRole = Role::CanvasGroup;

  CanvasGroup() : Component(kRole) {}

  float alpha = 1;
  // When false, touches pass through to what lies behind.
  bool blocksRaycasts = true;
  // When false, widgets still stop touches but do not react.
  bool interactable = true;
};

}  // namespace yumblet
