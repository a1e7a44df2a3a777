/*
 * Keeps a cache of player profiles that is filled by asynchronous cloud reads. While a read is
 * under way its id stands in `profileReads_`; a routine then moves it to `playerProfiles`, fires
 * the event and settles the promise whose task the caller holds. The own profile is put in by Init
 * and kept in step by listeners instead of reads. UnlistenAll ends the reads together with the
 * listeners.
 */
#include "game/social/public_data_handler.h"

#include "cloud/path.h"
#include "game/core/core.h"
#include "game/economy/experience_manager.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/cloud_value.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"

namespace yumblet {

PublicDataHandler& PublicDataHandler::Instance() { return *Core::Instance().firebaseManager->publicDataHandler; }

void PublicDataHandler::Init() {
  const std::string ownId = Core::Instance().firebaseManager->UserId();
  playerProfiles = {{ownId, PlayerProfile::Own()}};

  ExperienceManager& experience = *Core::Instance().experienceManager;
  // The cached own profile is a copy of the save data, so a new level or experience total has to
  // be carried over to it.
  Listen(experience.LevelReached, [this, ownId](int level) { playerProfiles[ownId].playerLevel = level; });
  Listen(experience.OnValueUpdated,
         [this, ownId] { playerProfiles[ownId].totalExp = SaveManager::playerData.totalExp; });
}

void PublicDataHandler::UnlistenAll() {
  Log::Info("UNLISTEN ALL PublicDataHandler EVENTS!");
  // What is still on its way was asked for by a game that is ending, perhaps another account's.
  StopAllRoutines();
  // A stopped routine can no longer erase its entry. Left here, the entry would make
  // HasOrAwaitsProfile true for a read that never ends, and an automatic fetch would not start a
  // new one.
  profileReads_.clear();
  gardenLogFeed_.reset();
  requestsListener_.End();
  UnlistenVisitedGardenLog();
}

std::vector<AnyTask> PublicDataHandler::InitNeighboursData() {
  std::vector<AnyTask> reads;
  reads.reserve(SaveManager::playerData.neighbours.size());
  for (const auto& [id, isNeighbour] : SaveManager::playerData.neighbours) reads.push_back(FetchPlayerProfile(id));
  return reads;
}

// The pointer leads into the map: it outlives the insertion of other profiles, but not a failed
// re-read of the same id or the next Init.
const PlayerProfile* PublicDataHandler::GetPlayerProfileFromId(const std::string& id, bool autoFetch) {
  if (autoFetch && !HasOrAwaitsProfile(id)) FetchPlayerProfile(id);
  const auto cached = playerProfiles.find(id);
  return cached == playerProfiles.end() ? nullptr : &cached->second;
}

PlayerProfile PublicDataHandler::ProfileOrDefault(const std::string& id) {
  const PlayerProfile* const cached = GetPlayerProfileFromId(id, /*autoFetch=*/false);
  return cached ? *cached : PlayerProfile();
}

AnyTask PublicDataHandler::EnsurePlayerProfiles(const std::vector<std::string>& ids) {
  std::vector<AnyTask> reads;
  for (const std::string& id : ids) {
    if (playerProfiles.contains(id)) continue;
    // Joins a read that is already under way, so a valid id that is listed twice is still read
    // once.
    reads.push_back(profileReads_.contains(id) ? profileReads_.at(id) : FetchPlayerProfile(id));
  }
  return WhenAll(std::move(reads));
}

AnyTask PublicDataHandler::FetchPlayerProfile(const std::string& id) {
  if (!cloud::IsValidKey(id)) return FailedTask({.message = "That is no player's id"});
  const Promise<> outcome;
  // Entered before the routine starts, because the routine is what erases it.
  profileReads_[id] = outcome.GetTask();
  StartRoutine(ReadProfile(id, outcome));
  return outcome.GetTask();
}

Routine PublicDataHandler::ReadProfile(std::string id, Promise<> outcome) {
  const std::string path = CloudPath({NameOf(CloudNode::Players), id});
  const Task<cloud::Snapshot> read = Core::Instance().firebaseManager->At(path).Get();
  // However soon the answer comes, the caller has had the time to listen for it.
  co_await NextFrame();
  co_await read;

  // Taken out before anybody hears of the outcome, so a listener that asks again does not find a
  // finished read listed as under way.
  profileReads_.erase(id);
  if (read.Failed()) {
    playerProfiles.erase(id);
    co_return outcome.Fail(read.Error());
  }
  if (read.Result().Exists()) Log::Info("got profile: {}", read.Result().RawJson());
  // Existence matters only to the log line above: a node that is missing also goes through Read,
  // is cached and counts as a success.
  playerProfiles[id] = PlayerProfile::Read(CloudValue(read.Result().Value(), path));
  // The profile is in the map by now, so listeners can look it up; the caller's task succeeds only
  // after them.
  OnPlayerProfileFetched(id);
  outcome.Succeed();
}

}  // namespace yumblet
