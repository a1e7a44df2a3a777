// The neighbours window's last two tabs, where other players can be found: friends and the leaderboard.

#include <algorithm>
#include <map>

#include "cloud/layout.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_value.h"
#include "game/social/facebook_manager.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "game/social/social_ids.h"
#include "game/social/w_social.h"
#include "platform/social_network.h"

namespace yumblet {

using namespace social;

namespace {

FacebookManager& Facebook() { return *Core::Instance().facebookManager; }

// Fills in the social id of each friend who plays, by cloud user id.
Routine FindPlayers(std::vector<platform::Friend> friends, std::map<std::string, std::string>* fbIdMap) {
  // Every lookup is started before the first is awaited, so they run side by side instead of one
  // after another.
  std::map<std::string, Task<std::optional<std::string>>> lookups;
  for (const auto& [id, name] : friends) {
    Log::Info("Got FB Friend: {0} id: {1}", name, id);
    lookups[id] = SocialIds::FindPlayer(id);
  }
  for (const auto& [fbId, player] : lookups) {
    co_await player;
    // The map is turned round here: the key is the player's cloud id and the value the social id.
    // Failed lookups and friends who do not play leave no entry.
    if (player.Succeeded() && player.Result()) (*fbIdMap)[*player.Result()] = fbId;
  }
}

}  // namespace

void WSocial::LogInForFriends() {
  // One callback serves both outcomes, since the refreshed tab works out for itself what to say.
  // The login may end after the window has gone or another tab was chosen, hence WhileAlive and
  // the check.
  const auto refresh = WhileAlive([this](const auto&...) {
    if (currentTab_ == PlayerIdType::FbFriends) Refresh();
  });
  Facebook().Login(refresh, refresh, /*requiresFriendPermission=*/true);
}

// An unset friends_ means that no list has been read, an empty one that no friend plays; the two
// lead to different messages.
Routine WSocial::ActivateFbFriendPanel() {
  if (!friends_ && Facebook().HasFriendsPermission()) co_await FetchFriends();
  if (friends_) {
    ShowRows(*friends_);
    if (!friends_->empty()) co_return;
    ShowMessage(
        "None of your Yumblet account friends is playing Yumblet\n\nInvite your friends by pressing \"+\" button");
  } else if (!Facebook().IsLoggedIn()) {
    ShowMessage(
        "Not logged into your Yumblet account. You need to log into your Yumblet account to see your Yumblet account "
        "friends",
        true);
  } else if (!Facebook().HasFriendsPermission()) {
    ShowMessage(
        "Friends Permission required; Yumblet needs your permission to see your Yumblet account friends. \n Please tap "
        "ALLOW "
        "when Yumblet asks for Friends permission",
        true);
  } else {
    // Reached with a login and the permission but no list, so FetchFriends has failed. As friends_
    // is still unset, the next visit to the tab asks again.
    ShowMessage("Your friends could not be loaded\n\nPlease check your connection and try again");
  }
}

// A friend whose player cannot be read is left out.
Routine WSocial::FetchFriends() {
  const Hold spinner = Firebase().AddSpinnerStack();
  const Task<std::vector<platform::Friend>> answer = Core::Instance().services.social.GetFriends();
  co_await answer;
  if (answer.Failed()) co_return Log::Warning("The friends could not be listed: {}", answer.Error().message);

  std::map<std::string, std::string> fbIdMap;
  co_await FindPlayers(answer.Result(), &fbIdMap);
  co_await PublicDataHandler::Instance().EnsurePlayerProfiles(KeysOf(fbIdMap));
  // Set only after the last wait and filled without another, so nobody sees half a list. The rows
  // follow the order of the cloud ids, not the score.
  friends_.emplace();
  for (const auto& [id, fbId] : fbIdMap) {
    if (const auto* const profile = PublicDataHandler::Instance().GetPlayerProfileFromId(id, false)) {
      // The social id goes into the row's own copy and leaves the stored profile unchanged.
      friends_->emplace_back(*profile, id).fbId = fbId;
    }
  }
}

Routine WSocial::ActivateLeadersPanel() {
  // An empty cache also stands for a failed read, which is therefore tried again the next time the
  // tab is filled.
  if (leadersCache.empty()) {
    const Hold spinner = Firebase().AddSpinnerStack();
    const std::string players(NameOf(CloudNode::Players));
    const Task<cloud::Snapshot> best =
        Firebase().At(players).OrderByChild(cloud::kPlayerRank).LimitToLast(Constants::LEADERBOARDS_COUNT).Get();
    co_await best;
    if (best.Failed())
      co_return ShowMessage("The leaderboard could not be loaded\n\nPlease check your connection and try again");
    for (const cloud::Snapshot& player : best.Result().Children()) {
      const CloudValue node(player.Value(), players + "/" + player.Key());
      leadersCache.emplace_back(PlayerProfile::Read(node, /*defaultName=*/""), player.Key());
    }
    // The query sorts upwards and keeps the end: of ranks 10, 20 and 30 with a limit of 2 it gives
    // 20, 30, which becomes 30, 20 here.
    std::ranges::reverse(leadersCache);
  }
  ShowRows(leadersCache);
}

}  // namespace yumblet
