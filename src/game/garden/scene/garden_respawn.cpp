// New monsters for the own garden: by the day, for gems or for a video.

#include "engine/render/particle_system.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/economy/items_manager.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/scene/garden_view.h"
#include "game/garden/scene/monster_sets.h"
#include "game/garden/windows/w_respawn_monsters.h"
#include "game/player/cooldown_manager.h"
#include "game/player/daily_limit.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// In gems, by the number of open stages.
constexpr std::array kRespawnPrices = {20, 30, 35};

// activePowder is one higher than the value in PowderTypes, so 1 stands for the type with value 0.
// Anything that is not golden or blue, including 0, gets the default colour.
Color PowderColor(int activePowder) {
  switch (static_cast<PowderTypes>(activePowder - 1)) {
    case PowderTypes::Golden: return Color::Hex(0xffeb04);
    case PowderTypes::Blue: return Color::Hex(0x00ffff);
    default: return Color::Hex(0xff4e6c);
  }
}

}  // namespace

// One open stage costs 20 gems and three cost 35. With none, or more than three, at() throws.
int GardenSceneController::RespawnPrice() const { return kRespawnPrices.at(availableStages - 1); }

bool GardenSceneController::IsDailyRespawnDue() {
  return !isVisiting && TutorialManager::isFirstRefillPressed &&
         !Core::Instance().cooldownManager->IsOnCooldown(CooldownID::MonsterAutoRespawn);
}

// This goes by the date and not by the countdown on screen, which may be hidden at midnight or skip past it.
Routine GardenSceneController::WatchForMidnight() {
  const auto today = [] { return Core::Instance().timeManager->serverTime.Date(); };
  for (;;) {
    // The day is noted when each wait begins, so every round waits for the next change of date. If
    // the date changes while a scene loads, the condition stays true and is met once loading ends.
    co_await Until([today, day = today()] { return today() > day && !Core::Instance().isLoadingScene; });
    AutoRespawnCooldownReached();
  }
}

// Outside Idle the monsters must stay, since an attempt may be aimed at one of them. A visited
// garden is fetched again instead of being renewed here.
void GardenSceneController::AutoRespawnCooldownReached() {
  if (gameState != GardenGameState::Idle) return;
  if (isVisiting) Core::Instance().firebaseManager->VisitGarden(visitedPlayerId);
  if (IsDailyRespawnDue()) Respawn(false);
}

void GardenSceneController::ShowRespawnConfirmation(bool anyMonsters) {
  const WRespawnMonstersData data{RespawnPrice(), anyMonsters, WhileAlive([this] { RespawnTapConfirmed(); })};
  Core::Instance().windowManager->ShowWindow("WRespawnMonsters", data);
}

// The first respawn is free and brings a fixed set. As it is not paid, it also starts the daily
// cooldown. Later ones look up the price again when confirmed.
void GardenSceneController::RespawnTapConfirmed() {
  if (!TutorialManager::isFirstRespawnPressed) return Respawn(false, MonsterSets::kSecondSet);
  if (Core::Instance().itemsManager->HasAmountShowInsufficientWindow(ItemsSubType::Diamond, RespawnPrice())) {
    Respawn(true);
  }
}

void GardenSceneController::Respawn(bool paidRespawn, int usePredefinedSet) {
  if (isVisiting) return;
  // Each reference is emptied along with its monster, because SpawnMonstersReady skips a known
  // monster whose slot still holds a node.
  for (Ref<Node>& monster : monstersGOs) {
    if (monster) std::exchange(monster, nullptr)->Destroy();
  }

  MonsterSets::Renew(usePredefinedSet);
  // A paid respawn leaves the daily cooldown alone, and the tutorial's set neither costs gems nor
  // starts it.
  if (paidRespawn) {
    respawnCost_ = PendingChange::Cost(AcquisitionKind::Premium, TransactionContext::Respawn, ItemsSubType::Diamond,
                                       RespawnPrice());
  } else if (usePredefinedSet != MonsterSets::kTutorialSet) {
    Core::Instance().cooldownManager->StartCooldown(CooldownID::MonsterAutoRespawn, DAILY_COOLDOWN);
    SaveManager::AddToSaveQueueCooldown(CooldownID::MonsterAutoRespawn);
  }
  SaveAndSpawn();
  if (activePowderCount <= 0 && powderParticle_) powderParticle_->Destroy();
  TutorialManager::RefreshTutorialState();
}

// The other monsters stay where they are, and no cooldown is started.
void GardenSceneController::RespawnOne() {
  if (!isVisiting && MonsterSets::RefillOneSlot()) SaveAndSpawn();
}

// The task has to be set before the spawning starts, because Deliver waits for it ahead of the
// first new monster and then clears it.
void GardenSceneController::SaveAndSpawn() {
  MirrorOwnGarden();
  saveSpawnMonstersTask_ = SaveManager::SaveToFirebaseAllQueued({.blockInput = true});
  SpawnMonsters();
}

void GardenSceneController::OnRewardedAdGrantedSpawnMonster() {
  DailyLimit::CountUse(SaveManager::playerData.spawnMonsterLimit);
  // Queued before RespawnOne, so that the save it starts carries the new count as well.
  SaveManager::AddToSaveQueue("spawnMonsterLimit", SaveManager::playerData.spawnMonsterLimit);
  RespawnOne();
}

void GardenSceneController::CreatePowdersParticle() {
  if (activePowderCount <= 0) return;
  // Loading takes time, and another powder may have arrived meanwhile. The older one is therefore
  // removed only in the callback, and the colour is also read there.
  InstantiateAsync("powder_particle", &view->GetNode(), [this](Node& powder) {
    if (powderParticle_) powderParticle_->Destroy();
    powderParticle_ = powder;
    auto& particles = *powder.Get<ParticleSystem>();
    particles.startColor = PowderColor(activePowder);
    particles.Play();
  });
}

}  // namespace yumblet
