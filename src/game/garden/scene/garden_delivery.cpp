// Placing the monsters. The alien brings those that this device has not shown before.

#include "engine/audio/sound.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/garden/alien/alien_controller.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/ravine/ravine.h"
#include "game/garden/scene/garden_view.h"
#include "game/monsters/monster.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/player/save_wait.h"
#include "game/ui/menu_controller.h"

namespace yumblet {
namespace {

using LocalSaveManager::localData;

constexpr Vec2 kHoverOffset{0, 1.2F};
constexpr Vec2 kAlienExit{7.71F, -23.05F};
constexpr float kRevealSeconds = 3;
// How long the alien admires a monster, by MonsterRarity.
constexpr std::array kAdmireSeconds = {1.F, 1.F, 2.F, 2.5F};

}  // namespace

std::vector<int> GardenSceneController::SlotsLeft() const {
  std::vector<int> slots;
  for (int slot = 0; slot < Stages::SlotsOf(availableStages); ++slot) {
    if (monstersInGarden.at(slot) >= 0 && !IsCaught(slot)) slots.push_back(slot);
  }
  return slots;
}

bool GardenSceneController::IsNewHere(int slot) {
  return !isVisiting && localData.lastSpawnedMonstersSlotIds.at(slot) != monstersInGardenIds.at(slot);
}

void GardenSceneController::SpawnMonsters() {
  const std::vector<int> slots = SlotsLeft();
  monstersLeftText->text = fmt::format("{0}/{1}", slots.size(), Stages::SlotsOf(availableStages));
  // Midnight may come in the middle of a delivery, and the same alien then starts over.
  Stop("Delivery");
  StartRoutine("Delivery", SpawnMonstersReady(slots));
}

Routine GardenSceneController::SpawnMonstersReady(std::vector<int> slots) {
  // The slots are filled in order: one that this device has shown before stands at once, unless a new monster in an
  // earlier slot still waits for the alien, and then it waits in turn.
  bool hasDelivered = false;
  for (const int slot : slots) {
    if (IsNewHere(slot)) {
      if (!std::exchange(hasDelivered, true)) co_await CallAlien();
      co_await Deliver(slot);
    } else if (!monstersGOs.at(slot)) {
      SpawnMonster(slot, /*showAnim=*/false);
    }
  }

  if (hasDelivered) {
    LocalSaveManager::SaveToDisk();
    co_await SendAlienAway();
  }
  SetMenuButtonState();
  CatchReady();
}

Routine GardenSceneController::CallAlien() {
  uiCanvas->SetActive(false);
  Core::Instance().menuController->HideMenuButton();
  if (!alienController_) alienController_ = Templates::Instantiate("alien").Get<AlienController>();
  Animate(alienController_->GetNode()).Kill();
  Sound::Play("ufo");
  if (view->IsRevealing()) co_await Seconds(kRevealSeconds);
  view->transformFollowedByCam = alienController_->GetNode();
}

Routine GardenSceneController::Deliver(int slot) {
  localData.lastSpawnedMonstersSlotIds.at(slot) = monstersInGardenIds.at(slot);
  co_await Animate(alienController_->GetNode()).Move(Ravine::spawnSpots.at(slot) + kHoverOffset, 1);
  if (saveSpawnMonstersTask_) {
    co_await SavedBehindSpinner(*saveSpawnMonstersTask_);
    saveSpawnMonstersTask_.reset();
    respawnCost_.Settle();
    SaveManager::SaveGame();
  }
  RefreshClawTriggerButton();

  const MonsterRarity rarity = Monster::GetRarity(monstersInGarden.at(slot));
  alienController_->PlaySpawnExpression(rarity);
  alienController_->SpawnAnim(rarity);
  Sound::Play("spawn_monster");
  co_await Seconds(0.5F);
  SpawnMonster(slot, /*showAnim=*/true);
  co_await Seconds(kAdmireSeconds.at(static_cast<size_t>(rarity)));
}

Routine GardenSceneController::SendAlienAway() {
  co_await Seconds(1);
  view->transformFollowedByCam = nullptr;
  co_await Animate(alienController_->GetNode()).Move(kAlienExit, 1);
  std::exchange(alienController_, nullptr)->GetNode().Destroy();
  uiCanvas->SetActive(true);
  view->ViewStage(1);
}

void GardenSceneController::SpawnMonster(int spawnIdx, bool showAnim) {
  Node& node = Templates::Instantiate(fmt::format("mon_{}", monstersInGarden.at(spawnIdx)));
  node.position = Ravine::spawnSpots.at(spawnIdx);
  monstersGOs.at(spawnIdx) = node;
  Monster& monster = *node.Get<Monster>();
  monster.spawnIdx = spawnIdx;
  monster.gardenGameController = this;
  monster.SetFlyArea();
  if (showAnim) Animate(node).Scale(std::exchange(node.scale, Vec2(0.1F)), 0.5F);
}

}  // namespace yumblet
