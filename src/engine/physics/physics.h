#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace yumblet {

class Collider;

// One bit for each of the sixteen layers.
using LayerMask = uint16_t;
inline constexpr LayerMask kAllLayers = 0xffff;
constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1 << layer); }

struct RaycastHit {
  explicit operator bool() const { return collider != nullptr; }

  Collider* collider = nullptr;
  Vec2 point{0};
};

// The queries find triggers too, and allocate nothing.
namespace Physics {

inline constexpr float kGravity = 9.81F;

// Keeps the colliders of two layers from meeting. Call it before they are made.
void IgnoreLayerCollision(int layerA, int layerB);
// Gives the contacts between colliders of two layers this friction in place of the mix of their own, as a smooth
// machine that meets rough rock should slide along it while the rock still holds what stands on it.
void SetLayerFriction(int layerA, int layerB, float friction);

// The nearest hit. A ray that starts inside a collider hits it at once, so one of length 0 is a point query.
RaycastHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = kAllLayers);
// Any collider that touches the circle, or null.
Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);

}  // namespace Physics
}  // namespace yumblet
