#include "game/garden/machines/upgrades_controller.h"

#include "engine/input/selectable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/data/machine_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"

namespace yumblet {
namespace {

constexpr int kLevelsPerLook = 5;
constexpr Vec2 kMiddleAboveFoot{0, 0.8F};
constexpr Vec2 kLabelOffset{0, -1.5F};
constexpr Vec2 kTouchSize{1.4F, 1.8F};

}  // namespace

Sprite UpgradesController::LookOf(int machineIdx, int level) {
  return fmt::format("upgrades_{}_{}", machineIdx + 1, (level + kLevelsPerLook - 1) / kLevelsPerLook);
}

void UpgradesController::Start() {
  const int level = GardenSceneController::machinesLevel.at(idx);
  picture->sprite = LookOf(idx, level);
  if (level > 0) Hum();

  const Ref<GardenSceneController> garden = GardenSceneController::Find();
  auto& touch = *GetNode().Get<Selectable>();
  Listen(touch.OnSelect, [this, garden](const Finger&) {
    if (garden->gameState == GardenGameState::Idle) ShowInfo(GardenSceneController::machinesLevel.at(idx));
  });
  Listen(touch.OnDeselect, [garden] {
    if (garden) garden->HideInfoLabel();
  });
}

void UpgradesController::Hum() {
  Node& node = picture->GetNode();
  node.scale = Vec2(1);
  Animate(node).Scale({0.985F, 1.03F}, 1.3F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UpgradesController::GrowTo(int level) {
  Node& node = picture->GetNode();
  Animate(node).Kill();
  Animate(node).Scale({1.15F, 0.7F}, 1.4F).SetEase(Ease::InQuad).OnComplete([this, &node, level] {
    picture->sprite = LookOf(idx, level);
    Animate(node).Scale(1, 0.5F).SetEase(Ease::OutBack).OnComplete([this] { Hum(); });
  });
}

void UpgradesController::ShowInfo(int lvl) const {
  const std::string text = fmt::format("{0}\nLv.{1}", MachineData::Instance().Rows.at(idx)._DisplayName, lvl);
  GardenSceneController::Find()->ShowInfoLabel(text, GetNode().WorldPosition() + kLabelOffset);
}

UpgradesController& BuildMachine(Node& parent, int machineIdx) {
  Node& node = parent.AddChild(MachineData::Instance().Rows.at(machineIdx)._DisplayName,
                               Ravine::machineSpots.at(machineIdx) + kMiddleAboveFoot);
  node.Add<Selectable>(SelectOn::FingerDown, DeselectOn::FingerUp).touchSize = kTouchSize;
  auto& machine = node.Add<UpgradesController>(machineIdx);
  machine.picture = node.AddChild("Picture", -kMiddleAboveFoot).Add<SpriteRenderer>(Sprite(), Depth::kMachines);
  // It stands behind the play: the claw passes by it.
  machine.picture->color = kFarTint;
  return machine;
}

}  // namespace yumblet
