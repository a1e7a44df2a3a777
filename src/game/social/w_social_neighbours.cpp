// The neighbours window's first two tabs, which act on the inbox before they show anything.

#include <algorithm>

#include "base/build_info.h"
#include "engine/text/text.h"
#include "game/garden/garden_scene_controller.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/notifications_manager.h"
#include "game/social/neighbours.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "game/social/w_social.h"

namespace yumblet {

using namespace social;

namespace {

using SaveManager::playerData;

PublicDataHandler& PublicData() { return PublicDataHandler::Instance(); }

// Stands in the list only during the tutorials that need it. It is not in playerData.neighbours,
// so it does not count towards the limit.
NeighbourData BuiltInNeighbour() {
  const std::string id(GardenSceneController::kAlienId);
  return {{.playerLevel = 5, .playerName = "Ziruro", .totalExp = 30, .fbId = id}, id};
}

void TellOfFriend(const std::string& id, std::string_view news) {
  const std::string name = Text::Literal(PublicData().ProfileOrDefault(id).playerName);
  Windows().ShowInfo(fmt::format("Your friend \"{}\" {}", name, news));
}

// A read that somebody else has started is not among these: if it fails, its row shows the default profile.
std::vector<AnyTask> FetchUnknownNeighbours() {
  std::vector<AnyTask> reads;
  for (const auto& [id, isNeighbour] : playerData.neighbours) {
    if (!PublicData().HasOrAwaitsProfile(id)) reads.push_back(PublicData().FetchPlayerProfile(id));
  }
  return reads;
}

// The player among the neighbours, best first.
std::vector<NeighbourData> Neighbourhood() {
  // The player's own row is put in before the others, so the list is never empty and a size of 1
  // means that there are no neighbours.
  std::vector<NeighbourData> players{{PlayerProfile::Own(), OwnId()}};
  if (IsNeighborTutorial() || TutorialManager::IsVisitNeighborDummyActive()) players.push_back(BuiltInNeighbour());
  for (const auto& [id, isNeighbour] : playerData.neighbours)
    players.push_back({PublicData().ProfileOrDefault(id), id});
  // Experience decides and the level breaks ties: (30, 5) comes before (30, 4), and both before
  // (20, 9).
  std::ranges::sort(players, std::greater(),
                    [](const NeighbourData& player) { return std::pair(player.totalExp, player.playerLevel); });
  return players;
}

// The badge shows while the inbox's length is not the one that the player has seen.
void SaveNotifState() {
  // The length has to be stored before the badge is updated, since the badge depends on it.
  const int length = PublicData().lastRequestsDataFetchedLen;
  if (IsDevelopmentBuild()) Log::Info("Save lastRequestsLen. lastRequestsDataFetchedLen: {0}", length);
  LocalSaveManager::localData.lastRequestsLen = length;
  LocalSaveManager::SaveToDisk();
  Core::Instance().notificationsManager->UpdateNotification(NotificationID::RequestsTab);
}

// While an acceptance is being saved its request is still in the inbox, where it would read as a neighbour's removal.
Routine InboxInStepWithSaves() {
  // Another save may begin during the extra frame, so the count is checked again until it is still
  // zero after it.
  while (SaveManager::SavesInFlight() > 0) {
    co_await Until([] { return SaveManager::SavesInFlight() == 0; });
    co_await NextFrame();
  }
}

}  // namespace

void WSocial::OnRequestsUpdated() {
  // A run of ProcessRequests must not be started over by an update that arrives while it works.
  // The last two tabs do not show the inbox, so they are left as they are.
  if (!processing_ && (currentTab_ == PlayerIdType::Neighbors || currentTab_ == PlayerIdType::Requests)) Refresh();
}

// Turns the inbox into changes of the player's data, then reads missing profiles and saves side by
// side, and last fills the tab.
Routine WSocial::ProcessRequests() {
  processing_ = true;
  co_await InboxInStepWithSaves();
  if (!SaveManager::AcceptsSaves()) co_return;
  // Must come after the wait above: an inbox read while an acceptance is still being saved would
  // report a removal that never happened.
  const Neighbours::InboxNews news = Neighbours::QueueInbox();
  for (const std::string& id : news.dropped) TellOfFriend(id, "has removed you as a neighbor");
  Core::Instance().notificationsManager->UpdateNotification(NotificationID::SocialButton);

  // Stays empty unless there is something to save; reads alone show no spinner here.
  Hold spinner;
  std::vector<AnyTask> tasks = FetchUnknownNeighbours();
  if (news.needsSave) {
    spinner = Firebase().AddSpinnerStack();
    tasks.push_back(SaveManager::SaveToFirebaseAllQueued({.autoSaveLocal = true, .blockInput = true}));
  }
  // Reads and save share one wait, so a failure of either ends in the connection fault below and
  // no panel is filled.
  const AnyTask all = WhenAll(std::move(tasks));
  if (!all.IsDone()) Firebase().WatchConnection(all, /*darkBG=*/true);
  co_await all;
  spinner.End();
  if (all.Failed()) co_return Firebase().ConnectionFaulted(all.Error());

  processing_ = false;
  // The tab is looked up only now, as it may have changed during the waits.
  co_await (currentTab_ == PlayerIdType::Requests ? RequestsPanelReady() : NeighboursPanelReady(news.added));
}

// The ids are taken by value, so that the coroutine keeps its own copy across its waits.
Routine WSocial::NeighboursPanelReady(std::vector<std::string> newFriends) {
  co_await PublicData().EnsurePlayerProfiles(KeysOf(playerData.neighbours));
  const std::vector<NeighbourData> players = Neighbourhood();
  ShowRows(players);
  for (const std::string& id : newFriends) TellOfFriend(id, "has accepted your request to become neighbors");
  neighborsInfoText->GetNode().SetActive(true);
  // Counts saved neighbours only: with 3 of them the list has 4 rows, the player's own included,
  // and the text begins with 3.
  neighborsInfoText->text = fmt::format("Neighbors: {0}/{1}", playerData.neighbours.size(), Constants::NEIGHBORS_LIMIT);

  // Only the player's own row is there. While the built-in neighbour is listed the size is 2, and
  // this hint stays away.
  if (players.size() == 1) {
    ShowMessage(
        "You have no neighbors yet\n\nLet's invite your friends by tapping \"+\" button or \"Friends\" tab\n\nAdd "
        "neighbors to use up your Help Batteries and catch more monsters! Both of you will get the monsters caught!");
    // "Tab Invite" is the button's node name in the window's layout, and the two must match. The
    // hand waits until the window has stopped opening.
    co_await Until([this] { return isWindowFullyOpened_; });
    Tutorial().ShowHandWithInitializationOnce("Tab Invite", TutorialManager::HandAnim::tap_upper);
  }
  co_await NextFrame();
  Tutorial().TriggerTutorial("neighbor_panel_ready");
}

Routine WSocial::RequestsPanelReady() {
  // Showing this tab counts as having seen the requests, even if their profiles cannot be read
  // afterwards.
  SaveNotifState();
  ShowRows({});
  const std::vector<std::string> senders = KeysOf(PublicData().requestsData);
  if (senders.empty()) co_return ShowMessage("No requests yet");

  const Hold spinner = Firebase().AddSpinnerStack();
  co_await PublicData().EnsurePlayerProfiles(senders);
  std::vector<NeighbourData> players;
  for (const std::string& id : senders) {
    // A sender without a profile gets no row, unlike a neighbour, who is listed with the default
    // one.
    if (const auto* const profile = PublicData().GetPlayerProfileFromId(id, false)) players.push_back({*profile, id});
  }
  ShowRows(players);
}

}  // namespace yumblet
