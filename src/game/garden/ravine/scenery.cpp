/*
 * Builds the pictures, particles and small movements that give the ravine its look, without any
 * colliders. BuildScenery reads the constant tables below and gives each picture a sorting depth,
 * so that backs, perches, plants and foam fall in layers around the machines and the cliffs. What
 * moves does so as a function of time through Wave: the far things in Parallax, the foam and the
 * mist in an Animator state. BuildMist stands apart from the rest and fills a root node that it is
 * handed.
 */
#include "game/garden/ravine/scenery.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"
#include "game/ui/widgets/waterfall_effect_controller.h"

namespace yumblet {
namespace {

struct FarThing {
  const char* sprite;
  Vec2 at;
  // The share of the camera's way that it goes along, and how far the wind carries it to and fro.
  float distance;
  float sway;
};

// A share of 0 leaves a thing where it is in the ravine, and a greater one makes it follow the
// camera more closely. With the camera at -10 the sun stands at 4.4 - 0.6 * 10 = -1.6. The two
// clouds have sways of opposite sign, so the same wind carries them in opposite directions.
constexpr FarThing kFarThings[] = {
    {"garden_sky", {0, 11}, 0, 0},
    {"garden_sun", {-2.3F, 4.4F}, 0.6F, 0},
    {"garden_cloud_2", {2.3F, 4.3F}, 0.5F, 0.5F},
    {"garden_hills", {0, 2.6F}, 0.3F, 0},
    {"garden_cloud_1", {-2.2F, 2.3F}, 0.2F, -0.8F},
};

struct Prop {
  const char* sprite;
  Vec2 at;
};

constexpr Prop kStageBacks[] = {{"ravine_meadow", {0, -2}}, {"ravine_forest", {0, -12}}, {"ravine_cave", {0, -22}}};
constexpr Prop kPlants[] = {
    {"meadow_tree", {-4, -1}},
    {"meadow_bush", {4.1F, -1}},
    {"forest_mushrooms", {-3, -19.1F}},
    {"cave_crystals", {2.9F, -29.6F}},
};
constexpr std::array kPerches{"perch_meadow", "perch_forest", "perch_cave"};

constexpr float kWaterfallTop = -2;
constexpr float kWaterfallFoot = -29.6F;

// Keeps a far thing moving with the camera, so that it seems far.
class Parallax : public Component {
 public:
  explicit Parallax(const FarThing& thing) : thing_(thing) {}

 private:
  void LateUpdate() override {
    const Camera* const camera = Camera::Main();
    if (!camera) return;
    const float wind = Wave(static_cast<float>(Time::Now()), 0.02F);
    // Worked out from the fixed starting place each frame rather than added to the last position,
    // so no error builds up. Anything else that moves this node is overwritten here.
    GetNode().position = thing_.at + Vec2(thing_.sway * wind, thing_.distance * camera->GetNode().position.y);
  }

  FarThing thing_;
};

void AddStreaks(Node& ravine) {
  constexpr std::array kLanes{-0.35F, 0.15F, -0.1F, 0.35F};
  // Each streak runs 7 units to either side of its course's middle.
  for (const float middle : {-9.5F, -16.F, -22.2F}) {
    // The four streaks of a course start at -6, -2.3, 1.4 and 5.1, spread over its run and within
    // its 7 units. A greater step or a fifth lane needs a check against that limit.
    float start = -6;
    for (const float lane : kLanes) {
      Node& course = ravine.AddChild("Streak", {lane, middle});
      Node& streak = AddPicture(course, "waterfall_streak", {0, start}, Depth::kBackdrop).GetNode();
      // The lane also sets the speed, from 0.0425 at -0.35 to 0.0775 at 0.35, so that the streaks
      // do not move in step.
      streak.Add<WaterfallEffectController>().speed = 0.06F + lane / 20;
      start += 3.7F;
    }
  }
}

void AddWaterfall(Node& ravine) {
  const Sprite body = "waterfall_body";
  // Stacks the body downwards, one picture height at a time, converted from the sprite's size to
  // world units. The last one starts more than 1 unit above the foot.
  for (float y = kWaterfallTop - 0.1F; y > kWaterfallFoot + 1; y -= body->size.y / kUnitsPerWorldUnit) {
    AddPicture(ravine, body, {0, y}, Depth::kBackdrop);
  }
  AddStreaks(ravine);
  AddPicture(ravine, "waterfall_lip", {0, kWaterfallTop}, Depth::kBackdrop);

  Node& foam = AddPicture(ravine, "waterfall_foam", {0, kWaterfallFoot}, Depth::kCliffs + 1).GetNode();
  // Width swings by 4% and height by 10% at different rates, so the two do not pulse together. The
  // reference to the foam holds because the Animator that runs this sits on the foam's own node.
  const auto churn = [&foam](float t) { foam.scale = {1 + 0.04F * Wave(t, 1.3F), 1 + 0.1F * Wave(t, 2.1F)}; };
  foam.Add<Animator>().AddState("churn", {churn});
  const ParticleSettings spray{.sprite = "circle",
                               .rate = 12,
                               .area = {1.4F, 0.1F},
                               .lifetime = 0.8F,
                               .direction = {50, 130},
                               .speed = {1.6F, 2.8F},
                               .gravity = {0, -5},
                               .size = {0.06F, 0.14F},
                               .playsOnStart = true};
  AddParticles(ravine, "Spray", spray, Depth::kCliffs + 1).GetNode().position.y = kWaterfallFoot + 0.3F;
}

// Specks of light that hang in the air of a stage.
void AddMotes(Node& ravine, float height, Color color) {
  // The burst fills the air at once. After that, 2 new specks a second that live 3 to 5 seconds
  // keep about 6 to 10 of them alive.
  const ParticleSettings motes{.sprite = "spark",
                               .colors = {color},
                               .burst = 6,
                               .rate = 2,
                               .area = {6.6F, 9},
                               .lifetime = {3, 5},
                               .speed = {0.05F, 0.25F},
                               .size = {0.1F, 0.22F},
                               .spin = {-40, 40},
                               .fadeIn = 0.3F,
                               .playsOnStart = true};
  AddParticles(ravine, "Motes", motes, Depth::kBackdrop).GetNode().position.y = height;
}

}  // namespace

void BuildScenery(Node& ravine) {
  for (const FarThing& thing : kFarThings) {
    AddPicture(ravine, thing.sprite, thing.at, Depth::kBackdrop).GetNode().Add<Parallax>(thing);
  }
  for (const auto& [sprite, at] : kStageBacks) AddPicture(ravine, sprite, at, Depth::kBackdrop);
  AddWaterfall(ravine);
  AddMotes(ravine, -17, Color::Hex(0xffe9a0, 0.8F));
  AddMotes(ravine, -26, Color::Hex(0xa8f4ff, 0.8F));
  // The perches go by stage, in the same order as the machine spots, and are drawn one step behind
  // the machines that stand on them.
  for (size_t stage = 0; stage < kPerches.size(); ++stage) {
    AddPicture(ravine, kPerches.at(stage), Ravine::machineSpots.at(stage), Depth::kMachines - 1).color = kFarTint;
  }
  for (const auto& [sprite, at] : kPlants) AddPicture(ravine, sprite, at, Depth::kCliffs - 1);
}

void BuildMist(Node& root) {
  // The picture is a child so that the drift can overwrite its position each time without touching
  // the root's, which belongs to whoever places the mist. The slight widening gives the drift of
  // up to 0.25 to either side some slack.
  Node& bank = AddPicture(root, "garden_mist", Vec2(0), Depth::kMist).GetNode();
  bank.scale.x = 1.06F;
  const auto drift = [&bank](float t) { bank.position = {0.25F * Wave(t, 0.07F), 0.06F * Wave(t, 0.19F)}; };
  root.Add<Animator>().AddState("drift", {drift});
}

}  // namespace yumblet
