#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/task.h"
#include "game/player/save_manager.h"

namespace yumblet {

struct SaveOptions {
  // Shows the busy spinner until the save has succeeded.
  bool immediatelyShowSpinner = false;
  // Runs on the main thread once the save has succeeded, unless the game was re-initialised meanwhile. Wrap it in
  // WhileAlive if it uses an object that may be gone by then.
  Action OnCompletedAction;
  // Rewrites the local file after that.
  bool autoSaveLocal = false;
  // Blocks input until the save has ended.
  bool blockInput = false;
};

// Every change of the saved state reaches the cloud this way: queue the new value of each changed key and save, all in
// one step, since the end of any save empties the queue. All of it throws while nobody is signed in.
namespace SaveManager {

// New values by their full cloud paths. A null value deletes its node.
inline std::map<std::string, Json> saveQueue;

// Throws for a key that keysPath lacks.
std::string GetFirebaseSavePath(std::string_view key);

// Balances and the experience are queued through PendingChange instead.
void AddToSaveQueue(std::string_view key, Json value);
// These two queue a copy of the record in memory.
void AddToSaveQueueMonster(int idx);
void AddToSaveQueueCooldown(CooldownID id);
// Sets one entry of the queued list of shards. The list in memory stays as it is.
void AddToSaveQueueShard(int idx, int amount);
// Queues what `playerData.neighbours` says of that player now, and the new count. Throws for an id that is not a key.
void AddToSaveQueueNeighbour(const std::string& id);
// The list is sent as it stands at the time of the save.
void AddToSaveQueueMachinesLevel();

// Stamps the state with a new data version and sends the whole queue as one update. A failure shows the "Connection
// Error" popup. The task ends on the main thread, with the completion. While saves are refused, nothing is sent
// and the task fails.
AnyTask SaveToFirebaseAllQueued(SaveOptions options = {});
void ClearSaveQueue();

// The saves whose completion has yet to run.
int SavesInFlight();

}  // namespace SaveManager
}  // namespace yumblet
