#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/task.h"
#include "cloud/layout.h"

// How two players become neighbours. Each changes only their own set of neighbours, and tells the other with a message
// in that player's public inbox, which holds the last message of each sender.
namespace yumblet::Neighbours {

// The sender asks to become neighbours, has made the receiver a neighbour, or has dropped the receiver.
inline constexpr std::string_view kPending = cloud::kInboxPending;
inline constexpr std::string_view kAdd = cloud::kInboxAdd;
inline constexpr std::string_view kRemove = cloud::kInboxRemove;

std::string InboxPath(const std::string& ownerId);
bool Includes(const std::string& id);

// Tells the player, too, when there is no room for one more.
bool CheckOwnRoom();
// As CheckOwnRoom for another player, counting those who have answered and are waiting in that player's inbox. It
// shows the spinner meanwhile and ends on the main thread. When the cloud cannot tell, that is logged and the task
// fails.
Task<bool> CheckRoomOf(const std::string& id);

// These two write to the cloud at once.
AnyTask SendRequest(const std::string& id);
AnyTask DeclineRequest(const std::string& id);

// These two change the set and save it, behind the spinner, with the message that tells the other player.
void AddAndSave(const std::string& id);
void RemoveAndSave(const std::string& id, Action onSaved);

// What the messages in the inbox have done to the set.
struct InboxNews {
  std::vector<std::string> added;
  std::vector<std::string> dropped;
  bool needsSave = false;
};

// Applies the inbox to the set and queues the result. Requests stay in the inbox, for the player to answer.
InboxNews QueueInbox();

}  // namespace yumblet::Neighbours
