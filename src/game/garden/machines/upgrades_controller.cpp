/*
 * Builds a machine in the garden, picks its look from its level and shows its label while it is
 * touched. Levels come from the garden scene, so a machine shows the garden on display. The names
 * made here for sprites and animator states must match those in MachineMotion, which registers the
 * states and poses the parts.
 */
#include "game/garden/machines/upgrades_controller.h"

#include "engine/input/selectable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "game/data/machine_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machines/machine_motion.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"

namespace yumblet {
namespace {

constexpr int kLevelsPerLook = 5;
constexpr Vec2 kMiddleAboveFoot{0, 0.8F};
constexpr Vec2 kLabelOffset{0, -1.5F};
constexpr Vec2 kTouchSize{1.4F, 1.8F};

// Rounds up: level 0 gives look 0, levels 1 to 5 look 1, 6 to 10 look 2 and 11 to 15 look 3.
// MachineMotion has states up to look 3.
int LookIndex(int level) { return (std::max(level, 0) + kLevelsPerLook - 1) / kLevelsPerLook; }

}  // namespace

Sprite UpgradesController::LookOf(int machineIdx, int level) {
  return fmt::format("upgrades_{}_{}", machineIdx + 1, LookIndex(level));
}

// State numbers start one below the looks: machine 0 at level 6 has look 2 and idles in "Upgrades
// 1 1 idle".
std::string UpgradesController::IdleStateOf(int machineIdx, int level) {
  return level <= 0 ? fmt::format("Upgrades {0} idle", machineIdx + 1)
                    : fmt::format("Upgrades {0} {1} idle", machineIdx + 1, LookIndex(level) - 1);
}

void UpgradesController::Start() {
  animator->Play(IdleStateOf(idx, GardenSceneController::machinesLevel.at(idx)));

  const Ref<GardenSceneController> garden = GardenSceneController::Find();
  auto& touch = *GetNode().Get<Selectable>();
  Listen(touch.OnSelect, [this, garden](const Finger&) {
    // The level is read at the touch, so the label is right after an upgrade as well.
    if (garden->gameState == GardenGameState::Idle) ShowInfo(GardenSceneController::machinesLevel.at(idx));
  });
  Listen(touch.OnDeselect, [garden] {
    // The garden may be gone by the time the finger lifts, so the reference is tested first.
    if (garden) garden->HideInfoLabel();
  });
}

void UpgradesController::PlayAnim(int animIdx) { animator->Play(fmt::format("Upgrades {0} {1}", idx + 1, animIdx)); }

void UpgradesController::ShowInfo(int lvl) const {
  const std::string text = fmt::format("{0}\nLv.{1}", MachineData::Instance().Rows.at(idx)._DisplayName, lvl);
  GardenSceneController::Find()->ShowInfoLabel(text, GetNode().WorldPosition() + kLabelOffset);
}

// The node sits 0.8 above the machine's foot and its children are shifted back down by as much. A
// spot at height 2 puts the node at 2.8 and the picture's pivot at 2.
UpgradesController& BuildMachine(Node& parent, int machineIdx) {
  Node& node = parent.AddChild(MachineData::Instance().Rows.at(machineIdx)._DisplayName,
                               Ravine::machineSpots.at(machineIdx) + kMiddleAboveFoot);
  node.Add<Selectable>(SelectOn::FingerDown, DeselectOn::FingerUp).touchSize = kTouchSize;
  auto& machine = node.Add<UpgradesController>(machineIdx);
  // Back to front: the glow, the machine with its moving part, the glint.
  machine.glow = node.AddChild("Glow", -kMiddleAboveFoot).Add<SpriteRenderer>("upgrades_glow", Depth::kMachines - 1);
  Node& picture = node.AddChild("Picture", -kMiddleAboveFoot);
  // The sprite can start empty because every pose sets it.
  machine.picture = picture.Add<SpriteRenderer>(Sprite(), Depth::kMachines);
  // It stands behind the play: the claw passes by it.
  machine.picture->color = kFarTint;
  machine.part = picture.AddChild("Part").Add<SpriteRenderer>(MachineMotion::PartOf(machineIdx), Depth::kMachines);
  machine.twinkle =
      node.AddChild("Twinkle", -kMiddleAboveFoot).Add<SpriteRenderer>("upgrades_twinkle", Depth::kMachines);
  machine.animator = node.Add<Animator>();
  // The states are added to machine.animator, so it must be assigned before this call.
  MachineMotion::AddStates(machine);
  return machine;
}

}  // namespace yumblet
