/*
 * Keeps the player's list of neighbours and the messages between players in step. An inbox in the
 * cloud holds one message per sender, so a newer message replaces the older. Requests and refusals
 * are written there directly, while additions and removals change the local list and queue their
 * writes, so that list and messages travel in one save. QueueInbox applies what others have sent
 * but does not save; its result tells the caller whether a save is due.
 */
#include "game/social/neighbours.h"

#include <algorithm>

#include "cloud/layout.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/cloud_value.h"
#include "game/player/save_queue.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"

namespace yumblet::Neighbours {

using namespace social;

namespace {

// The receiver comes first: (id, OwnId()) is a message to another player, (OwnId(), id) one from
// them.
std::string MessagePath(const std::string& receiverId, const std::string& senderId) {
  return InboxPath(receiverId) + "/" + CloudPath({senderId});
}

// The queue is given the id but not the new state, so the list has to be changed first.
void QueueMembership(const std::string& id, bool isNeighbour) {
  if (isNeighbour) {
    SaveManager::playerData.neighbours[id] = true;
  } else {
    SaveManager::playerData.neighbours.erase(id);
  }
  SaveManager::AddToSaveQueueNeighbour(id);
}

void QueueMessageHandled(const std::string& senderId) {
  // Writing null deletes the message in the cloud.
  SaveManager::saveQueue[MessagePath(OwnId(), senderId)] = nullptr;
}

void Save(Action onSaved = {}) {
  SaveManager::SaveToFirebaseAllQueued({.immediatelyShowSpinner = true,
                                        .OnCompletedAction = std::move(onSaved),
                                        .autoSaveLocal = true,
                                        .blockInput = true});
}

Routine CountNeighboursOf(std::string id, Promise<bool> hasRoom) {
  Hold spinner = Firebase().AddSpinnerStack();
  const std::string countPath = CloudPath({NameOf(CloudNode::PublicRead), id, "neighborsCount"});
  // Both reads are started before either is awaited, so they run side by side.
  const Task<cloud::Snapshot> inbox = Firebase().At(InboxPath(id)).Get();
  const Task<cloud::Snapshot> count = Firebase().At(countPath).Get();
  co_await WhenAll({inbox, count});
  spinner.End();
  if (inbox.Failed() || count.Failed()) {
    Log::Error("Fetch total neighbors and pending add not completed yet! should wait for them to complete!");
    co_return hasRoom.Fail((inbox.Failed() ? inbox : count).Error());
  }

  const int64_t totalNeighbors = CloudValue(count.Result().Value(), countPath).Clamped(ValueRange::Count());
  // An "add" is an acceptance that the other player's game has not yet taken into its list, so it
  // already fills a place. With a limit of 10, 8 neighbours and 2 such messages leave no room.
  // Pending requests take none.
  const auto pendingAdd =
      std::ranges::count_if(inbox.Result().Children(), [](const auto& message) { return message.AsText() == kAdd; });
  const bool isFull = totalNeighbors + pendingAdd >= Constants::NEIGHBORS_LIMIT;
  if (isFull) PublicDataHandler::Instance().ShowFriendNeighborLimitReachedInfo();
  hasRoom.Succeed(!isFull);
}

}  // namespace

std::string InboxPath(const std::string& ownerId) { return CloudPath({kPublicWriteKey, ownerId, cloud::kInbox}); }

bool Includes(const std::string& id) { return SaveManager::playerData.neighbours.contains(id); }

bool CheckOwnRoom() {
  const bool isFull = std::ssize(SaveManager::playerData.neighbours) >= Constants::NEIGHBORS_LIMIT;
  if (isFull) PublicDataHandler::Instance().ShowNeighborLimitReachedInfo();
  return !isFull;
}

Task<bool> CheckRoomOf(const std::string& id) {
  const Promise<bool> hasRoom;
  // The routine shares the promise and runs on the handler, so the task is returned at once and
  // settled later, with true for room, false for a full list, or an error if either read fails.
  PublicDataHandler::Instance().StartRoutine(CountNeighboursOf(id, hasRoom));
  return hasRoom.GetTask();
}

AnyTask SendRequest(const std::string& id) { return Firebase().At(MessagePath(id, OwnId())).Set(kPending); }

AnyTask DeclineRequest(const std::string& id) { return Firebase().At(MessagePath(OwnId(), id)).Remove(); }

// Room is not checked here; the caller does that for both sides beforehand. One save carries the
// new neighbour, the "add" for the other player's inbox and the deletion of their request.
void AddAndSave(const std::string& id) {
  QueueMembership(id, true);
  SaveManager::saveQueue[MessagePath(id, OwnId())] = kAdd;
  QueueMessageHandled(id);
  Save();
}

void RemoveAndSave(const std::string& id, Action onSaved) {
  QueueMembership(id, false);
  SaveManager::saveQueue[MessagePath(id, OwnId())] = kRemove;
  Save(std::move(onSaved));
}

InboxNews QueueInbox() {
  auto& inbox = PublicDataHandler::Instance().requestsData;
  InboxNews news;
  // Loops over a copy, because handled messages are erased from the inbox on the way.
  for (const auto& [sender, message] : std::map(inbox)) {
    // A request from a neighbour has replaced that player's "remove", which was never seen.
    const bool isDrop = (message == kRemove || message == kPending) && Includes(sender);
    // An "add" makes the sender a neighbour and is deleted. A "remove" is deleted too, and drops
    // the sender if they were a neighbour. A request from a neighbour drops them but stays in the
    // inbox to be answered, and one from anybody else changes nothing and needs no save.
    const bool isHandled = message == kAdd || message == kRemove;
    if (message == kAdd || isDrop) {
      QueueMembership(sender, !isDrop);
      (isDrop ? news.dropped : news.added).push_back(sender);
    }
    if (isHandled) {
      QueueMessageHandled(sender);
      inbox.erase(sender);
    }
    news.needsSave |= isDrop || isHandled;
  }
  return news;
}

}  // namespace yumblet::Neighbours
