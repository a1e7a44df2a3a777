// The public-data handler's garden logs.

#include <algorithm>

#include "cloud/layout.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/social/public_data_handler.h"

namespace yumblet {
namespace {

using LocalSaveManager::localData;

const std::string& OwnId() { return Core::Instance().firebaseManager->UserId(); }

bool Holds(const std::vector<GardenLogData>& log, int64_t timestamp) {
  return std::ranges::count(log, timestamp, &GardenLogData::timestamp) > 0;
}

// Keeps the log in the order of time and within its size, and tells whether any of the entries was new to it.
bool Merge(std::vector<GardenLogData>& log, const std::vector<GardenLogData>& entries) {
  bool hasGrown = false;
  for (const GardenLogData& entry : entries) {
    if (Holds(log, entry.timestamp)) continue;
    log.insert(std::ranges::upper_bound(log, entry.timestamp, {}, &GardenLogData::timestamp), entry);
    if (std::ssize(log) > Constants::MAX_GARDEN_LOGS) log.erase(log.begin());
    hasGrown = true;
  }
  return hasGrown;
}

}  // namespace

AnyTask PublicDataHandler::InitGardenLog() {
  // Another device may have claimed what is still open here, and only a fresh read shows that.
  if (!std::ranges::all_of(localData.gardenLogs, &GardenLogData::claimed)) {
    localData.gardenLogLastFetched = 0;
    localData.gardenLogs.clear();
    LocalSaveManager::SaveToDisk();
  }
  gardenLogFeed_.emplace(OwnId(), /*isVisited=*/false, localData.gardenLogLastFetched,
                         std::bind_front(&PublicDataHandler::TakeInOwn, this));
  return gardenLogFeed_->FirstRead();
}

AnyTask PublicDataHandler::InitVisitedGardenLog(const std::string& playerId) {
  visitedGardenLogs.clear();
  visitedGardenLogFeed_.emplace(playerId, /*isVisited=*/true, 0,
                                std::bind_front(&PublicDataHandler::TakeInVisited, this));
  return visitedGardenLogFeed_->FirstRead();
}

void PublicDataHandler::UnlistenVisitedGardenLog() {
  if (visitedGardenLogFeed_) Log::Info("UNLISTEN Visited garden log!");
  visitedGardenLogFeed_.reset();
}

void PublicDataHandler::TakeInOwn(const std::vector<GardenLogData>& entries, bool isNews) {
  if (!Merge(localData.gardenLogs, entries)) return;
  localData.gardenLogLastFetched = localData.gardenLogs.back().timestamp;
  LocalSaveManager::SaveToDisk();
  if (isNews) OnGardenLogUpdated();
}

void PublicDataHandler::TakeInVisited(const std::vector<GardenLogData>& entries, bool isNews) {
  if (Merge(visitedGardenLogs, entries) && isNews) OnVisitedGardenLogUpdated();
}

int64_t PublicDataHandler::AddToSaveQueueGardenLog(int monsterId, const std::string& slotId,
                                                   const std::string& gardenOwnerId) {
  const std::string ownerId = gardenOwnerId.empty() ? OwnId() : gardenOwnerId;
  const bool isOwnGarden = ownerId == OwnId();
  const std::vector<GardenLogData>& log = isOwnGarden ? localData.gardenLogs : visitedGardenLogs;
  // The clock moves in whole seconds, and an entry must not take another's key.
  int64_t timestamp = Core::Instance().timeManager->serverTime.ticks;
  while (Holds(log, timestamp)) ++timestamp;

  const std::string path = GardenLogFeed::PathOf(ownerId, timestamp);
  SaveManager::saveQueue[path + "/" + cloud::kCatcher] = OwnId();
  SaveManager::saveQueue[path + "/" + cloud::kClaimed] = isOwnGarden;
  SaveManager::saveQueue[path + "/" + cloud::kMonsterId] = monsterId;
  SaveManager::saveQueue[path + "/" + cloud::kSlotId] = slotId;
  if (std::ssize(log) >= Constants::MAX_GARDEN_LOGS) {
    SaveManager::saveQueue[GardenLogFeed::PathOf(ownerId, log.front().timestamp)] = nullptr;
  }
  queuedCatch_ = {ownerId, {OwnId(), isOwnGarden, monsterId, slotId, timestamp}};
  return timestamp;
}

AnyTask PublicDataHandler::TakeInCatchWhenSaved(const AnyTask& save) {
  if (!queuedCatch_) return save;
  const Promise<> outcome;
  StartRoutine(TakeInCatch(*std::exchange(queuedCatch_, std::nullopt), save, outcome));
  return outcome.GetTask();
}

// The listener misses a catch whose key lies before its start, as it does when this clock lags another catcher's.
Routine PublicDataHandler::TakeInCatch(QueuedCatch queued, AnyTask save, Promise<> outcome) {
  co_await save;
  if (save.Failed()) co_return outcome.Fail(save.Error());
  if (queued.ownerId == OwnId()) {
    TakeInOwn({queued.entry}, /*isNews=*/true);
  } else if (visitedGardenLogFeed_ && visitedGardenLogFeed_->OwnerId() == queued.ownerId) {
    TakeInVisited({queued.entry}, /*isNews=*/true);
  }
  outcome.Succeed();
}

void PublicDataHandler::AddToSaveQueueClaimGardenLog(int64_t logTimestamp) const {
  SaveManager::saveQueue[GardenLogFeed::PathOf(OwnId(), logTimestamp) + "/" + cloud::kClaimed] = true;
}

int PublicDataHandler::GetGardenLogNotifCount() const {
  const auto isOpen = [](const GardenLogData& entry) { return !entry.claimed && entry.rodozaz != OwnId(); };
  // A badge may ask before the sign-in.
  return Core::Instance().firebaseManager->user ? static_cast<int>(std::ranges::count_if(localData.gardenLogs, isOpen))
                                                : 0;
}

}  // namespace yumblet
