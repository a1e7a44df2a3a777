// Loads another player's garden or home. The scene loads behind the curtain while the data are read, and is made only
// once they are in.

#include "game/social/visits.h"
#include "base/build_info.h"
#include "game/core/time_manager.h"
#include "game/data/machine_data.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/cloud_value.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"

namespace yumblet {

using namespace social;

namespace {

using Garden = GardenSceneController;
using Home = HomeSceneController;

constexpr float kPercentAfterFirstReads = 80;

// The read of something that a player shows to visitors.
struct PublicRead {
  PublicRead(const std::string& playerId, std::string_view child)
      : path(fmt::format("{}/{}", CloudPath({NameOf(CloudNode::PublicRead), playerId}), child)),
        task(Firebase().At(path).Get()) {}

  CloudValue Value() const { return CloudValue(task.Result().Value(), path); }

  std::string path;
  Task<cloud::Snapshot> task;
};

// Shows the no-connection panel if the reads take long.
AnyTask Watched(std::vector<AnyTask> reads) {
  const AnyTask all = WhenAll(std::move(reads));
  Firebase().WatchConnection(all, /*darkBG=*/true);
  return all;
}

// The curtain stays down until the player retries.
void FailVisit(std::string_view reason) {
  Log::Info("Error!: {}", reason);
  Firebase().ConnectionFaulted();
}

template <class T>
std::vector<T> CutTo(int size, std::vector<T> list) {
  list.resize(size);
  return list;
}

std::vector<int> MonsterSlots(const CloudValue& list, int size) {
  return CutTo(size, list.IntList(ValueRange::MonsterSlot(), size));
}

std::vector<int> MachineLevels(const CloudValue& list) {
  std::vector<int> levels;
  for (const CloudValue& level : list.Entries()) levels.push_back(level.Clamped(ValueRange::MachineLevel()));
  return CutTo(MachineData::Instance().Count(), std::move(levels));
}

// The server days since the owner's garden last respawned.
int64_t GardenAge(const CloudValue& respawnStart) {
  const DateTime start{respawnStart.Long(ValueRange::Ticks()).value_or(0)};
  return std::chrono::duration_cast<std::chrono::days>(Garden::visitedDate.Date() - start).count();
}

// On the day after a respawn the visitor sees what the owner will: the next set, with the feather used once more.
Routine LoadMonsters(std::string playerId, bool isNextSet) {
  if (isNextSet && Garden::activePowderCount > 0) --Garden::activePowderCount;
  const std::string set = isNextSet ? "monstersInGardenNext" : "monstersInGarden";
  const PublicRead monsters(playerId, set);
  const PublicRead slotIds(playerId, set + "Ids");
  std::optional<PublicRead> powder;
  if (Garden::activePowderCount > 0) powder.emplace(playerId, "activePowder");
  const AnyTask reads = Watched({monsters.task, slotIds.task, powder ? AnyTask(powder->task) : AnyTask()});
  co_await reads;
  if (reads.Failed()) co_return FailVisit(reads.Error().message);
  if (monsters.Value().Entries().empty() || slotIds.Value().Entries().empty()) {
    co_return FailVisit("The garden has no such set of monsters.");
  }

  Garden::monstersInGarden = MonsterSlots(monsters.Value(), Constants::TOTAL_MONSTERS_IN_GARDEN);
  Garden::monstersInGardenIds = CutTo(Constants::TOTAL_MONSTERS_IN_GARDEN, slotIds.Value().TextList());
  if (powder) Garden::activePowder = powder->Value().Int(ValueRange::Powder()).value_or(0);
  Core::Instance().ActivateScene();
}

Routine LoadGarden(std::string playerId) {
  const PublicRead powderCount(playerId, "activePowderCount");
  const PublicRead respawnStart(playerId, "cooldowns/c2/startDate");
  const PublicRead machines(playerId, "machinesLevel");
  const AnyTask log = PublicDataHandler::Instance().InitVisitedGardenLog(playerId);
  const AnyTask reads = Watched({powderCount.task, respawnStart.task, machines.task, log});
  co_await reads;
  if (reads.Failed()) co_return FailVisit(reads.Error().message);

  Core::Instance().SetLoadingPercent(kPercentAfterFirstReads);
  Garden::visitedDate = Core::Instance().timeManager->serverTime;
  Garden::machinesLevel = MachineLevels(machines.Value());
  const int64_t days = playerId == Garden::kAlienId ? 0 : GardenAge(respawnStart.Value());
  Garden::isInactive = days >= 2;
  Garden::activePowderCount = Garden::isInactive ? 0 : powderCount.Value().Clamped(ValueRange::Count());
  if (!Garden::isInactive) {
    co_await LoadMonsters(playerId, /*isNextSet=*/days == 1);
    co_return;
  }
  if (IsDevelopmentBuild()) Log::Info("this player has not logged in for more than 2 days!");
  Core::Instance().ActivateScene();
}

Routine LoadHome(std::string playerId) {
  const PublicRead slots(playerId, "monstersInHome");
  const PublicRead progress(playerId, "monsters");
  const AnyTask reads = Watched({slots.task, progress.task});
  co_await reads;
  if (reads.Failed()) co_return FailVisit(reads.Error().message);

  Home::monstersInHome = MonsterSlots(slots.Value(), Constants::MAX_MONSTERS_IN_HOME);
  Home::visitedHomeMonstersLevel = progress.Value().Monsters(/*clampsLevels=*/true);
  Core::Instance().ActivateScene();
}

// A scene that is on its way in must not find another's visit in its fields.
bool CanChangeScene() { return !Core::Instance().isLoadingScene && !Core::reInitializing; }

}  // namespace

namespace social {

void StartGardenVisit(PublicDataHandler& handler, const std::string& playerId) {
  if (!CanChangeScene()) return;
  Garden::isVisiting = true;
  Garden::visitedPlayerId = playerId;
  // A garden that is left stops listening to the visited log, so this comes before the new log is read.
  Core::Instance().LoadScene(SceneID::GardenScene, /*manualActivation=*/true);
  handler.StartRoutine(LoadGarden(playerId));
  if (IsDevelopmentBuild()) Log::Info("Visit Player: {}", playerId);
}

void StartHomeVisit(PublicDataHandler& handler, const std::string& playerId) {
  if (!CanChangeScene()) return;
  Home::isVisiting = true;
  Home::visitedPlayerId = playerId;
  Core::Instance().LoadScene(SceneID::HomeScene, /*manualActivation=*/true);
  handler.StartRoutine(LoadHome(playerId));
}

}  // namespace social
}  // namespace yumblet
