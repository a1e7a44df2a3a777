#include "game/monsters/monster_templates.h"

#include <algorithm>
#include <cmath>

#include "engine/input/selectable.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "game/data/monster_data.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/monsters/mon12_behaviour.h"
#include "game/monsters/mon16_behaviour.h"
#include "game/monsters/mon18_behaviour.h"
#include "game/monsters/mon19_behaviour.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

using enum MonsterID;

constexpr std::array kFlyers{Mon10, Mon12, Mon13, Mon14, Mon19};
constexpr std::array kNonJumpers{Mon3, Mon16};

// A heavier monster bumps harder and rises more slowly. Those of the deeper stages are light, since they have more
// time to struggle. The storm cloud floats, so that its weight only makes its struggles shove the harder.
// `scripts/bench claw` shows what a change does to the catch rates.
constexpr float kUsualMass = 10;
constexpr std::pair<MonsterID, float> kOtherMasses[] = {
    {Mon3, 11}, {Mon4, 11},   {Mon18, 11.5F}, {Mon19, 17},                                  // The meadow.
    {Mon6, 9},  {Mon8, 7.5F}, {Mon11, 6.5F},  {Mon14, 5.5F}, {Mon15, 6.5F}, {Mon20, 7.5F},  // The forest.
    {Mon9, 9},  {Mon10, 7},   {Mon16, 5.3F},  {Mon17, 6.5F},                                // The cave.
};
constexpr float kFriction = 0.5F;
constexpr float kAngularDrag = 4;
// How far the soles lie below the middle.
constexpr float kSoles = 0.54F;
// Those that walk carry their weight low, as a toy that rights itself does: a sideways shove of the claw's arm, or a
// grip that closes on one side first, rocks them on their soles and slides them along, where weighted in the middle
// they would tip over into the rock.
constexpr float kWeightBelowMiddle = 0.4F;

float MassOf(MonsterID id) {
  const auto* const entry = std::ranges::find(kOtherMasses, id, &std::pair<MonsterID, float>::first);
  return entry == std::end(kOtherMasses) ? kUsualMass : entry->second;
}

// Poses a monster's picture. The body's shape stays as it is.
struct Figure {
  void Idle(float t) const {
    t += phase;
    const bool isBlinking = std::fmod(t, 3.4F) < 0.13F;
    const bool isMoving = move && Wave(t, isFlying ? 2.5F : 0.9F) > 0;
    Show(isBlinking ? blink : isMoving ? move : idle, 0.03F * Wave(t, 0.55F), 0);
  }
  void Panic(float t) const { Show(panic, 0.05F * Wave(t, 5), 4 * Wave(t, 9)); }
  void Caught(float t) const { Show(caught, 0.03F * Wave(t, 2.5F), 5 * Wave(t, 1.7F)); }

  // Stretches it upwards from its soles.
  void Show(const Sprite& sprite, float stretch, float tilt) const {
    picture.sprite = sprite;
    Node& node = picture.GetNode();
    node.scale = {1 - stretch, 1 + stretch};
    node.position.y = kSoles * stretch;
    node.rotation = tilt;
  }

  SpriteRenderer& picture;
  Sprite idle, blink, move, panic, caught;
  bool isFlying;
  // Keeps neighbours from breathing and blinking in step.
  float phase;
};

void AddLooks(Node& root, const std::string& key, const Monster& monster) {
  const Figure figure{.picture = AddPicture(root, key, Vec2(0), Depth::kMonsters),
                      .idle = key,
                      .blink = key + "_blink",
                      .move = Sprite::Exists(key + "_move") ? Sprite(key + "_move") : Sprite(),
                      .panic = key + "_panic",
                      .caught = key + "_caught",
                      .isFlying = monster.isFlying,
                      .phase = 0.5F + 1.37F * static_cast<float>(monster.id)};
  figure.picture.GetNode().name = "Figure";
  root.Add<Animator>()
      .AddState("idle", {std::bind_front(&Figure::Idle, figure)})
      .AddState("panic", {std::bind_front(&Figure::Panic, figure)})
      .AddState("caught", {std::bind_front(&Figure::Caught, figure)});
}

void BuildMonster(Node& root, MonsterID id, const std::string& key) {
  auto& body = root.Add<Rigidbody>();
  body.mass = MassOf(id);
  body.angularDrag = kAngularDrag;
  AddSolid(root, key, Layers::kMonster).friction = kFriction;
  root.Add<Selectable>(SelectOn::FingerDown, DeselectOn::FingerUp).touchRadius = 0.6F;

  auto& monster = root.Add<Monster>(id);
  monster.isFlying = std::ranges::count(kFlyers, id) > 0;
  monster.cantJump = std::ranges::count(kNonJumpers, id) > 0;
  if (monster.isFlying)
    body.gravityScale = Monster::normalYForceToFly / (body.mass * Physics::kGravity);
  else
    monster.weightOnItsFeet = Vec2(0, -kWeightBelowMiddle);
  // Its idle routine, which puts the weight there, began as it was added.
  body.centerOfMass = monster.weightOnItsFeet;
  AddLooks(root, key, monster);
  if (id == Mon12) root.Add<Mon12Behaviour>();
  if (id == Mon16) root.Add<Mon16Behaviour>();
  if (id == Mon18) root.Add<Mon18Behaviour>();
  if (id == Mon19) root.Add<Mon19Behaviour>();
}

// The bubble keeps its pace in slow motion.
void BuildEmote(Node& root) {
  Node& bubble = AddPicture(root, root.name, Vec2(0), Depth::kSigns).GetNode();
  bubble.scale = Vec2(0);
  auto& animator = root.Add<Animator>();
  animator.timeBase = TimeBase::Unscaled;
  animator.AddState("pop", {[&bubble](float t) {
                      bubble.scale = Vec2(Evaluate(Ease::OutBack, std::clamp(std::min(t, 2.5F - t) / 0.25F, 0.F, 1.F)));
                      bubble.rotation = 7 * Wave(t, 2);
                    }});
}

}  // namespace

void RegisterMonsters() {
  for (const MonsterDataRow& row : MonsterData::Instance().Rows) {
    const std::string key = fmt::format("mon_{}", row._Idx);
    Templates::Register(key, [id = static_cast<MonsterID>(row._Idx), key](Node& root) { BuildMonster(root, id, key); });
  }
  for (const char* key : {"emote_shocked", "emote_tease", "emote_laugh"}) Templates::Register(key, BuildEmote);
}

}  // namespace yumblet
