#include "game/garden/ravine/ravine.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/constants.h"
#include "game/garden/ravine/energy_spirit.h"
#include "game/garden/ravine/explosive.h"
#include "game/garden/ravine/finish_container.h"
#include "game/garden/ravine/finish_line_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/scenery.h"

namespace yumblet {
namespace {

// Pieces are drawn for the left side. One at a positive x is mirrored.
struct Piece {
  const char* sprite;
  Vec2 at;
};

// An open claw just fits down the middle, and two ledges of one side leave it room to get in between them: under the
// upper one there is room for the claw to fly in over the monster of the lower one while it sinks, and then to come
// straight down on it.
constexpr Piece kLedges[] = {
    {"ledge_meadow_4", {-3.45F, -3.3F}}, {"ledge_meadow_1", {3.8F, -6.6F}},    {"ledge_meadow_1", {-3.8F, -10.5F}},
    {"ledge_forest_1", {3.8F, -15.1F}},  {"ledge_forest_3", {-3.92F, -19.1F}}, {"ledge_cave_2", {3.62F, -24.4F}},
    {"garden_floor", {0, -29.6F}},
};

struct WallRun {
  const char* stage;
  float cap;
  float top;
};

constexpr WallRun kWalls[] = {{"meadow", -1, -1.8F}, {"forest", -11.7F, -11.8F}, {"cave", -21.7F, -21.8F}};
constexpr float kWallX = 3.7F;
constexpr float kWallTile = 5;
constexpr float kRockFriction = 0.7F;
constexpr float kWallFriction = 0.05F;
// The claw is smooth metal on rock. Pushed sideways against a ledge's tip as it sinks, its arms would hold on the
// rock's own roughness and hang there; this lets them slide down past it, while the rock still holds a claw that sits
// on top.
constexpr float kClawOnRockFriction = 0.05F;
constexpr float kFenceWidth = 1;
// What the rising claw warns of: a ledge's rock, how far beside its tip the claw's arms still strike it, and how far
// below it the claw rises in the time a player needs to see the sign and steer out from under it.
constexpr float kOverhangReach = 0.7F;
constexpr float kOverhangDepth = 2.5F;

// An idle monster stays between these distances from the middle: where an open claw fits beside the cliff, and far
// enough from the ledge's tip that a claw which comes down beside it pushes it along the ledge and not off it.
constexpr float kRoamFrom = 2;
constexpr float kRoamTo = 2.45F;
// From a monster's spot down to the rock, and up to the top of its fly area.
constexpr float kSpotHeight = 0.56F;
constexpr float kFlyHeight = 0.7F;

Collider& AddRock(Node& ravine, const Sprite& sprite, Vec2 at, int layer) {
  Node& rock = AddPicture(ravine, sprite, at, Depth::kCliffs).GetNode();
  if (at.x > 0) rock.scale.x = -1;
  Collider& solid = AddSolid(rock, sprite, layer);
  solid.friction = layer == Layers::kWall ? kWallFriction : kRockFriction;
  return solid;
}

void AddLedge(Node& ravine, const Sprite& sprite, Vec2 at) {
  const Rect rock = AddRock(ravine, sprite, at, Layers::kCliff).Bounds();
  const Rect overhang{rock.min - Vec2(kOverhangReach, kOverhangDepth), rock.max + Vec2(kOverhangReach, 0)};
  Node& zone = ravine.AddChild("Overhang", overhang.Center());
  zone.layer = Layers::kOverhang;
  zone.Add<Collider>(Shape::Box(overhang.Size()));
}

// The turf's overhang is soft and its shape slopes inwards, so that a claw dropped near the side slides into the
// ravine.
void AddWalls(Node& ravine, float x) {
  for (const auto& [stage, cap, top] : kWalls) {
    for (const float y : {top, top - kWallTile}) AddRock(ravine, fmt::format("wall_{}", stage), {x, y}, Layers::kWall);
    AddRock(ravine, fmt::format("wall_top_{}", stage), {x, cap}, Layers::kWall);
  }
  // Unseen, above the cliffs, at the edge of the view: the drone's body stays in sight, and what is flung sideways
  // stays in the garden.
  Node& fence = ravine.AddChild("Fence", {std::copysign(Constants::SCREEN_HORIZONTAL_EDGE + kFenceWidth / 2, x), 6});
  fence.layer = Layers::kWall;
  fence.Add<Collider>(Shape::Box({kFenceWidth, 14}));
}

void AddRoamingRoom(Node& ravine, Vec2 spot, bool isOnFloor) {
  const float outer = std::copysign(kRoamTo, spot.x);
  // A monster that is put nearer the tip stays where it is put, or further out.
  const float inner = isOnFloor ? -outer : std::copysign(std::min(kRoamFrom, std::abs(spot.x)), spot.x);
  const auto between = [&](float bottom, float top) {
    return Rect{{std::min(inner, outer), spot.y + bottom}, {std::max(inner, outer), spot.y + top}};
  };
  AddTrigger(ravine, "Footing", between(-kSpotHeight - 0.2F, -kSpotHeight), Layers::kGround);
  Ravine::AddFlyArea(ravine, between(-0.05F, kFlyHeight));
}

}  // namespace

Node& Ravine::Build(Node& sceneRoot) {
  Layers::Separate();
  Physics::SetLayerFriction(Layers::kClaw, Layers::kCliff, kClawOnRockFriction);
  Node& ravine = sceneRoot.AddChild("Ravine");
  BuildScenery(ravine);
  AddWalls(ravine, -kWallX);
  AddWalls(ravine, kWallX);
  for (const auto& [sprite, at] : kLedges) AddLedge(ravine, sprite, at);
  for (const Vec2& spot : spawnSpots) AddRoamingRoom(ravine, spot, &spot == &spawnSpots.back());
  return BuildFinishLine(ravine);
}

void Ravine::RegisterTemplates() {
  Templates::Register("mist", BuildMist);
  Templates::Register("finish_container", BuildFinishContainer);
  Templates::Register("firefly", BuildFirefly);
  Templates::Register("energy_spirit", BuildEnergySpirit);
}

void Ravine::AddFlyArea(Node& parent, const Rect& area) { AddTrigger(parent, "Fly Area", area, Layers::kFlyArea); }

}  // namespace yumblet
