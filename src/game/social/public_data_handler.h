#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "engine/scene/component.h"
#include "game/garden/log/garden_log_feed.h"
#include "game/player/garden_log_data.h"
#include "game/social/player_profile.h"

namespace yumblet {

namespace cloud {
class Snapshot;
}

// What the game knows of other players, and its listeners for what they write. It lives on the hub for the whole
// process. Its tasks end on the main thread, once their result has been taken in.
class PublicDataHandler : public Component {
 public:
  // The one in the running game.
  static PublicDataHandler& Instance();

  // For every boot, before any other call: forgets all profiles but the player's own.
  void Init();
  // Ends the listeners of both garden logs and of the inbox.
  void UnlistenAll();

  // Profiles.

  // Starts one read for each neighbour.
  std::vector<AnyTask> InitNeighboursData();
  // Null until the profile has been read. With `autoFetch` a read starts unless one is under way.
  const PlayerProfile* GetPlayerProfileFromId(const std::string& id, bool autoFetch);
  // A failed read takes the id out of the cache.
  AnyTask FetchPlayerProfile(const std::string& id);
  bool HasOrAwaitsProfile(const std::string& id) const {
    return playerProfiles.contains(id) || profileReads_.contains(id);
  }
  // Reads those that are neither cached nor on their way, and ends when none of them is on its way.
  AnyTask EnsurePlayerProfiles(const std::vector<std::string>& ids);
  // The cached profile, or the default one while there is none.
  PlayerProfile ProfileOrDefault(const std::string& id);

  // Garden logs. The own garden's is cached in `LocalData::gardenLogs`.

  // These two read what the cache lacks, and listen for new entries from then on.
  AnyTask InitGardenLog();
  AnyTask InitVisitedGardenLog(const std::string& playerId);
  void UnlistenVisitedGardenLog();

  // Queues the entry of a catch and returns its timestamp. Without an owner it is the own garden's. Hand the save that
  // carries it to TakeInCatchWhenSaved.
  int64_t AddToSaveQueueGardenLog(int monsterId, const std::string& slotId, const std::string& gardenOwnerId = {});
  // Succeeds once the save has and the queued catch is in its garden's cache, whether or not a listener hears of it.
  AnyTask TakeInCatchWhenSaved(const AnyTask& save);
  void AddToSaveQueueClaimGardenLog(int64_t logTimestamp) const;
  // The neighbours' catches that the player has yet to claim.
  int GetGardenLogNotifCount() const;

  // The inbox of neighbour requests.

  void InitRequestsData();
  void ShowNeighborLimitReachedInfo() const;
  void ShowFriendNeighborLimitReachedInfo() const;

  // Invite links. One subscription serves all boots.

  void ListenDynamicLinks();
  void UnlistenDynamicLinks() { linkListener_.End(); }

  // Oldest first.
  std::vector<GardenLogData> visitedGardenLogs;
  // By cloud user id, the player's own included.
  std::map<std::string, PlayerProfile> playerProfiles;
  // Each sender's message, less those that have been handled.
  std::map<std::string, std::string> requestsData;
  // The length of the inbox's JSON text, or 0 when it is empty.
  int lastRequestsDataFetchedLen = 0;

  // With the id of the profile that has been stored.
  Event<const std::string&> OnPlayerProfileFetched;
  // A new entry has been taken in.
  Event<> OnGardenLogUpdated;
  Event<> OnVisitedGardenLogUpdated;
  Event<> OnRequestsUpdated;

 private:
  struct QueuedCatch {
    std::string ownerId;
    GardenLogData entry;
  };

  void Update() override;

  Routine ReadProfile(std::string id, Promise<> outcome);
  Routine TakeInCatch(QueuedCatch queued, AnyTask save, Promise<> outcome);
  void TakeInOwn(const std::vector<GardenLogData>& entries, bool isNews);
  void TakeInVisited(const std::vector<GardenLogData>& entries, bool isNews);
  void OnRequestsUpdate(const cloud::Snapshot& inbox);

  std::map<std::string, AnyTask> profileReads_;
  std::optional<GardenLogFeed> gardenLogFeed_;
  std::optional<GardenLogFeed> visitedGardenLogFeed_;
  std::optional<QueuedCatch> queuedCatch_;
  Subscription requestsListener_;
  Subscription linkListener_;
  // The ids in the invites that have yet to be followed.
  std::vector<std::string> waitingInvites_;
};

}  // namespace yumblet
