#include "game/monsters/monster.h"

#include <cmath>

#include "base/random.h"
#include "engine/audio/sound.h"
#include "engine/input/selectable.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/data/monster_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/ravine.h"
#include "game/monsters/follower.h"

namespace yumblet {
namespace {

constexpr float kHomeScale = 1.5F;
// Where an emote is drawn when the monster is in the claw, from the point above the monster where it stands.
constexpr Vec2 kBesideTheClaw{1.25F, 0.35F};
// This far below the camera's deepest place, a monster has left the view for good.
constexpr float kOutOfSight = 7.4F;

}  // namespace

std::string Monster::GetStrengthInfo(MonsterID id) {
  const MonsterDataRow& row = MonsterRules::GetRow(id);
  return fmt::format("{0} - {1}", row._StrengthMin, row._StrengthMax);
}

const MonsterDataRow& Monster::Data() const { return MonsterRules::GetRow(id); }

bool Monster::IsCatchComplete() const {
  return gardenGameController && gardenGameController->gameState == GardenGameState::Succeed;
}

void Monster::Awake() {
  Node& node = GetNode();
  monsterLocation = Core::IsActiveScene(SceneID::HomeScene) ? SceneID::HomeScene : SceneID::GardenScene;
  rb = node.Get<Rigidbody>();
  animator = node.Get<Animator>();
  ls = node.Get<Selectable>();
  StartRoutine("IdleCor", IdleCor());
  SetFlyArea();
  if (IsInHome()) node.scale *= kHomeScale;
  SetFacing(Random().Value() > 0.5F);
  ListenToTouches();
}

void Monster::Update() {
  if (!gardenGameController || fallingSFXPlayed_) return;
  const float depth = Ravine::maxFollowDistancePerStage.at(gardenGameController->availableStages - 1);
  if (GetNode().position.y >= -kOutOfSight - depth) return;
  Sound::Play("falling1");
  GetNode().Destroy();
}

void Monster::SetFlyArea() {
  if (isFlying) flyArea_ = Physics::OverlapCircle(GetNode().WorldPosition(), 0, MaskOf(Layers::kFlyArea));
}

// All monsters are drawn facing right.
void Monster::SetFacing(bool left) {
  facingLeft = left;
  float& width = GetNode().scale.x;
  width = std::copysign(width, left ? -1.F : 1.F);
}

void Monster::TweenRotationToZero(float dur) {
  const float angle = rb->Rotation();
  const float upright = 360 * std::round(angle / 360);
  if (Approximately(angle, upright)) return;
  Animate(rb).Value(angle, upright, dur, [this](float degrees) {
    rb->SetRotation(degrees);
    rb->SetAngularVelocity(0);
  });
}

bool Monster::HasGroundAt(float offsetX) const {
  const Vec2 from = GetNode().WorldPosition() + Vec2(offsetX, 0);
  return static_cast<bool>(Physics::Raycast(from, {0, -1}, 1, MaskOf(Layers::kGround)));
}

std::optional<Rect> Monster::SolidBounds() {
  std::optional<Rect> body;
  for (const Collider* shape : GetNode().GetAllInChildren<Collider>()) {
    if (!shape->isTrigger) body = body ? body->Union(shape->Bounds()) : shape->Bounds();
  }
  return body;
}

void Monster::ShowEmote(std::string_view emote) {
  InstantiateAsync(fmt::format("emote_{}", emote), nullptr, [this](Node& bubble) {
    // Above a monster in the claw stands the claw's body with its light, which the bubble must leave in view: the
    // picture moves aside, towards the middle of the garden.
    if (isInsideClawDrone && !bubble.Children().empty()) {
      const float side = GetNode().WorldPosition().x > 0 ? -1.F : 1.F;
      bubble.Children().front()->position = kBesideTheClaw * Vec2(side, 1);
    }
    auto& follower = bubble.Add<Follower>(GetNode(), Vec2(0, 1.2F));
    follower.Invoke(RealSeconds(2.5F), [&bubble] { bubble.Destroy(); });
  });
}

}  // namespace yumblet
