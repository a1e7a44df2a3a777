// How a monster answers to a finger.

#include "engine/audio/sound.h"
#include "engine/input/selectable.h"
#include "engine/physics/joints.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/follower.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

constexpr Vec2 kLabelOffset{0, 1.5F};
// A dragged monster hangs above the finger, where it can be seen.
constexpr Vec2 kDragOffset{0, 1.2F};
// Multiplied by the mass for the joint's force, so that heavy and light monsters follow the finger
// alike: a mass of 10 allows 4000, one of 17 allows 6800.
constexpr float kDragAcceleration = 400;

// Needs a home scene whose controller can still be found; HideLabel makes sure of that before it
// calls this.
Text& HomeLabel() {
  const Ref<Node> controller = Scenes::FindWithTag("GameController");
  return *controller->Get<HomeSceneController>()->monsterInfoText;
}

int LevelInShownHome(MonsterID id) {
  if (!HomeSceneController::isVisiting) return Monster::GetLevel(id);
  const auto& progress = HomeSceneController::visitedHomeMonstersLevel;
  const auto index = static_cast<size_t>(id);
  // The visited player's list may be shorter than the enum, and a monster missing from it shows as
  // level 1.
  return index < progress.size() ? progress[index].lvl : 1;
}

}  // namespace

// A second, upright touch area follows the monster, which is small for a finger.
void Monster::ListenToTouches() {
  Node& helper = Node::Create("Monster Touch Helper");
  helper.Add<Follower>(GetNode(), Vec2(0));
  auto& area = helper.Add<Selectable>(SelectOn::FingerDown, DeselectOn::FingerUp);
  area.touchSize = Vec2(1.3F);
  // Both areas lead to the same handlers, so these have to bear being called for either one.
  for (Selectable* selectable : {ls.Get(), &area}) {
    Listen(selectable->OnSelect, [this](const Finger&) { OnSelect(); });
    Listen(selectable->OnSelecting, [this](const Finger& finger) { OnSelecting(finger); });
    Listen(selectable->OnDeselect, [this] { OnDeselect(); });
  }
}

// In the garden a touch only marks the monster and shows its label. In the home it also picks the
// monster up, with a joint that pulls it to the finger.
void Monster::OnSelect() {
  isSelected = true;
  ShowLabel();
  if (!IsInHome()) return;
  Sound::Play("panic");
  animator->Play("panic");
  // A joint that is already there is used again, since OnDeselect destroys only the one that tj_
  // holds.
  if (!tj_) tj_ = GetNode().Add<TargetJoint>();
  tj_->maxForce = kDragAcceleration * rb->mass;
}

void Monster::OnSelecting(const Finger& finger) {
  if (tj_) tj_->SetTarget(finger.WorldPosition() + kDragOffset);
  // Shown anew as the finger is held, so that the label keeps up with the monster.
  ShowLabel();
}

void Monster::OnDeselect() {
  isSelected = false;
  HideLabel();
  // Without a joint nothing was being dragged. Returning here keeps a touch in the garden from
  // replacing a panic or struggle animation with the idle one.
  if (!tj_) return;
  animator->Play("idle");
  // Clears the member as the joint goes. HopAbout reads tj_ to tell whether the monster is held,
  // and hops again once it is empty.
  std::exchange(tj_, nullptr)->Destroy();
}

void Monster::ShowLabel() const {
  const Vec2 at = GetNode().WorldPosition() + kLabelOffset;
  const std::string name = GetDisplayName(id, true);
  if (IsInHome()) {
    Text& label = HomeLabel();
    label.text = fmt::format("{0}\nLv. {1}", name, LevelInShownHome(id));
    label.GetNode().Parent()->SetActive(true);
    label.GetNode().Parent()->SetWorldPosition(at);
  } else if (gardenGameController && gardenGameController->gameState == GardenGameState::Idle) {
    // The garden shows the label only while its game is idle, whereas HideLabel takes it away in
    // any state.
    gardenGameController->ShowInfoLabel(name + "\nPower: " + GetStrengthInfo(id), at);
  }
}

// A scene that is being left deselects too, and by then its controller cannot be found.
void Monster::HideLabel() const {
  if (gardenGameController) gardenGameController->HideInfoLabel();
  if (IsInHome() && Scenes::FindWithTag("GameController")) HomeLabel().GetNode().Parent()->SetActive(false);
}

}  // namespace yumblet
