/*
 * Builds the home's backdrop, the colliders around the yard and the shadows under the monsters.
 * Scenery shares one depth, so Build adds it from back to front: sky, sun, mountains, clouds,
 * hills, ground, then the props on either side of the fence. AddProp turns a table row into a
 * node, gives it a Waver if it sways and passes it to Enliven for particles or light. Shadows
 * stand apart from this: CastShadow makes one on request, and it follows its caster until that is
 * gone.
 */
#include "game/home/home_scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/home/cloud_controller.h"
#include "platform/kit/theme.h"

namespace yumblet::HomeScenery {
namespace {

constexpr int kClouds = 7;
// So thick that nothing thrown or teleported into a bound comes out on its far side.
constexpr float kBoundThickness = 20;
// Lies wholly inside kYard, 1.1 above the ground and 3 below the ceiling. The spawn spots, at y
// -1.4 and at most 3.6 from the centre, fall within it, so keep them together when changing
// either.
constexpr Rect kFlyArea{{-8, -1.6F}, {8, 3.4F}};
constexpr Color kLamplight = Color::Hex(0xffe08a, 0.55F);

// A row of the tables below. The defaults let a row stop after its position, which gives full size
// and no sway.
struct Prop {
  const char* sprite;
  Vec2 at;
  // Below zero it is mirrored.
  float scale = 1;
  // How far it leans in the breeze, in degrees.
  float sway = 0;
};

// From back to front.
constexpr Prop kBehindFence[] = {
    {"home_tree_pine", {-12.3F, -0.8F}, 1, 0.8F},
    {"home_tree_pine", {-10.9F, -0.75F}, 0.75F, 1},
    {"home_tree_pine", {12.2F, -0.8F}, 1, 0.8F},
    {"home_tree_pine", {3.3F, -0.75F}, 0.8F, 1},
};
constexpr Prop kBeforeFence[] = {
    {"home_tree_apple", {-4.6F, -1.3F}, 1, 0.7F},
    {"home_tree_blossom", {5.4F, -1.3F}, 1, 0.7F},
    {"home_cottage", {0, -1.6F}},
    {"home_garland", {-8.9F, -1.4F}},
    {"home_bench", {-8.9F, -1.6F}},
    {"home_well", {9.6F, -1.6F}},
    {"home_sunflowers", {-12, -1.7F}},
    {"home_sunflowers", {7.7F, -1.5F}, 0.85F},
    {"home_bush", {-6, -1.7F}, 0.8F},
    {"home_bush", {11.6F, -1.7F}},
    {"home_lantern", {-3.2F, -2}},
    {"home_mailbox", {2.9F, -2}},
    {"home_lantern", {12.9F, -2}, -1},
    {"home_toadstools", {4.3F, -1.9F}},
    {"home_hedge", {-13.9F, -2.9F}},
    {"home_hedge", {13.9F, -2.9F}, -1},
    {"home_pond", {-7.1F, -4.35F}},
    {"home_pond", {7.1F, -4.35F}, -1},
    {"home_toadstools", {-11, -4.2F}},
};

// Swings a number of its node to and fro.
class Waver : public Component {
 public:
  // Starts at one end and swings to the other and back for ever, taking the given seconds each
  // way. The tween goes on writing to the field, so the field must live as long as the node. Goto
  // advances the start by the distance from the centre, so the pines at -12.3 and -10.9 swing 1.4
  // seconds apart; the node must therefore be in place before this call.
  void Between(float& field, float from, float to, float seconds) {
    field = from;
    Animate(GetNode())
        .Field(field, to, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .Goto(std::abs(GetNode().WorldPosition().x));
  }
};

// Sits on a node of its own rather than under the caster, so that it can stay on the ground while
// the caster flies. For that reason it has to notice the caster's end and remove itself.
class Shadow : public Component {
 public:
  explicit Shadow(Ref<Node> caster) : caster_(caster) {}

 private:
  void LateUpdate() override {
    Node& node = GetNode();
    if (!caster_) return node.Destroy();
    const Vec2 at = caster_->WorldPosition();
    // Full size up to 0.9 above the ground, then shrinking to 0.3 at a height of 5.1 and beyond. A
    // caster at y 0.3 is 3 above the ground, which gives 1.15 - 0.5 = 0.65.
    const float nearness = std::clamp(1.15F - (at.y - kYard.min.y) / 6, 0.3F, 1.F);
    node.position = {at.x, kYard.min.y};
    node.scale = Vec2(0.72F, 0.15F) * nearness * std::abs(caster_->scale.y);
  }

  Ref<Node> caster_;
};

Node& AddScenery(Node& parent, const Sprite& sprite, Vec2 at) {
  return AddPicture(parent, sprite, at, Depth::kBackdrop).GetNode();
}

// Side by side, centred, over at least the backdrop's width.
void AddTiles(Node& parent, const Sprite& sprite, float y) {
  const float width = sprite->size.x / kUnitsPerWorldUnit;
  // The 0.01 keeps a rounding error from adding a tile when the width divides evenly. With tiles 5
  // wide, 28.4 / 5 = 5.68 becomes 6, and their centres run from -12.5 to 12.5.
  const float count = std::ceil(2 * kExtent / width - 0.01F);
  for (float tile = 0.5F; tile < count; ++tile) AddScenery(parent, sprite, {(tile - count / 2) * width, y});
}

void Emit(Node& parent, Vec2 at, ParticleSettings settings) {
  settings.playsOnStart = true;
  AddParticles(parent, "Particles", std::move(settings), Depth::kBackdrop).GetNode().position = at;
}

// Smoke, lamplight, petals and the glitter on the water.
void Enliven(Node& prop, const Sprite& sprite) {
  // Effects are chosen by sprite name, so renaming a sprite without changing it here drops its
  // effect silently. Other names get none.
  if (sprite->name == "home_cottage") {
    Emit(prop, sprite.Point("chimney"),
         {.sprite = "home_smoke",
          .rate = 1.1F,
          .lifetime = 3.5F,
          .direction = {78, 92},
          .speed = 0.45F,
          .gravity = {0.07F, 0},
          .size = {0.3F, 0.4F},
          .endSize = 2.8F,
          .spin = {-15, 15},
          .fadeIn = 0.1F,
          .fadeOut = 0.7F});
  } else if (sprite->name == "home_lantern") {
    Node& glow = AddScenery(prop, "glow", sprite.Point("light"));
    glow.scale = Vec2(0.6F);
    // The assignment yields a reference to the renderer's own colour, so the Waver below changes
    // the alpha that is drawn and not that of a copy.
    Color& color = glow.Get<SpriteRenderer>()->color = kLamplight;
    glow.Add<Waver>().Between(color.a, 0.2F, kLamplight.a, 1.3F);
  } else if (sprite->name == "home_tree_blossom") {
    Emit(prop, {0, 2.6F},
         {.sprite = "confetti",
          .colors = {Color::Hex(0xffc2dc), Color::Hex(0xff9cc6)},
          .rate = 1.6F,
          .area = {2.8F, 1},
          .lifetime = {4, 6},
          .direction = {200, 250},
          .speed = {0.5F, 0.8F},
          .size = {0.08F, 0.12F},
          .spin = {-140, 140},
          .fadeIn = 0.1F});
  } else if (sprite->name == "home_pond") {
    Emit(prop, Vec2(0),
         {.sprite = "spark", .rate = 2, .area = {2.6F, 0.6F}, .speed = 0, .size = {0.14F, 0.26F}, .fadeIn = 0.4F});
  }
}

void AddProp(Node& parent, const Prop& prop) {
  Node& node = AddScenery(parent, prop.sprite, prop.at);
  // The sign goes to x alone, so a scale of -1 gives {-1, 1}: mirrored, but still upright.
  node.scale = {prop.scale, std::abs(prop.scale)};
  if (prop.sway > 0) node.Add<Waver>().Between(node.rotation, -prop.sway, prop.sway, 2.6F);
  Enliven(node, prop.sprite);
}

void AddBox(Node& parent, std::string name, int layer, const Rect& box) {
  Node& node = parent.AddChild(std::move(name), box.Center());
  node.layer = layer;
  node.Add<Collider>(Shape::Box(box.Size()));
}

void AddBounds(Node& parent) {
  Layers::Separate();
  // Reaches 20 past the yard on every side, from -32.9 to 32.9 across and from -22.7 to 26.4 in
  // height. The four boxes run out to these edges and overlap at the corners, which leaves no gap
  // there.
  const Rect outer{kYard.min - kBoundThickness, kYard.max + kBoundThickness};
  AddBox(parent, "Ground", Layers::kGround, {outer.min, {outer.max.x, kYard.min.y}});
  AddBox(parent, "Ceiling", Layers::kWall, {{outer.min.x, kYard.max.y}, outer.max});
  AddBox(parent, "Left Wall", Layers::kWall, {outer.min, {kYard.min.x, outer.max.y}});
  AddBox(parent, "Right Wall", Layers::kWall, {{kYard.max.x, outer.min.y}, outer.max});
  AddTrigger(parent, "Fly Area", kFlyArea, Layers::kFlyArea);
}

}  // namespace

Node& Build(Node& root) {
  Node& backdrop = root.AddChild("Backdrop");
  AddScenery(backdrop, "home_sky", {0, 8}).scale.x = 2 * kExtent + 1;
  AddScenery(backdrop, "home_sun", {-2.6F, 3.2F});
  // The mountains get a node of their own so that they can be shifted against the rest of the
  // backdrop as the view moves.
  Node& mountains = backdrop.AddChild("Mountains");
  AddTiles(mountains, "home_mountains", 0.4F);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    AddScenery(backdrop, cloud % 2 == 0 ? "home_cloud_1" : "home_cloud_2", Vec2(0)).Add<CloudController>();
  }
  AddTiles(backdrop, "home_hills", -0.3F);
  AddTiles(backdrop, "home_ground", kYard.min.y);
  for (const Prop& prop : kBehindFence) AddProp(backdrop, prop);
  AddTiles(backdrop, "home_fence", -0.95F);
  for (const Prop& prop : kBeforeFence) AddProp(backdrop, prop);
  AddBounds(root.AddChild("Bounds"));
  return mountains;
}

// Without a parent the shadow inherits neither the caster's position nor its scale, and Shadow
// sets both. One step above the backdrop's depth puts it over the scenery.
void CastShadow(Node& caster) {
  Node::Create("Shadow", nullptr, [&caster](Node& node) {
    node.Add<SpriteRenderer>("circle", Depth::kBackdrop + 1).color = kit::kPlum.WithAlpha(0.16F);
    node.Add<Shadow>(Ref(caster));
  });
}

}  // namespace yumblet::HomeScenery
