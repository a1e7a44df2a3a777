/*
 * Runs a window of four tabs, of which one is shown and filled at a time. A click on a tab goes
 * through SwitchTo to Refresh, which stops the routine of the former tab and starts FillTab for
 * the new one. ShowRows and ShowMessage draw into whatever tab and panel are current, so they rely
 * on that stop. During the neighbour tutorial, changing to a tab other than the neighbours and
 * inviting are refused.
 */
#include "game/social/w_social.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"
#include "game/core/settings.h"
#include "game/player/save_manager.h"
#include "game/services/analytics_manager.h"
#include "game/social/invite_link.h"
#include "game/social/neighbour_item_controller.h"
#include "game/social/neighbours.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "platform/links.h"
#include "platform/sharing.h"

namespace yumblet {

using namespace social;

namespace {

// By PlayerIdType.
constexpr std::array<std::string_view, 4> kTabButtons{"neighbours", "requests", "fb_friends", "leaderboards"};
// The routine's name, by which Refresh stops the one before.
constexpr std::string_view kFillTab = "FillTab";

std::string Invitation() {
  return fmt::format(
      "Tap this link to add {} as a neighbor in Yumblet - the most addicting claw game in the store! Come play with "
      "us!",
      SaveManager::playerData.playerName.value_or(""));
}

// Empty when none could be made.
std::string AddressOf(const Task<std::string>& link) {
  if (link.Succeeded()) {
    Log::Info("Generated short link {0}", link.Result());
    return link.Result();
  }
  link.Status() == TaskStatus::Cancelled
      ? Log::Error("GetShortLinkAsync was canceled.")
      : Log::Error("GetShortLinkAsync encountered an error: {}", link.Error().message);
  return {};
}

}  // namespace

void WSocial::Start() {
  ListenWhileRunning(PublicDataHandler::Instance().OnRequestsUpdated, [this] { OnRequestsUpdated(); });
  // The tutorial is checked once, at the start, and the answer governs the close button and the
  // back button alike.
  closeButtonDisabled_ = IsNeighborTutorial();
  Controller().closableByPressingBack = !closeButtonDisabled_;
  ShowTabMarkers();
  Refresh();
}

void WSocial::OnWindowOpened() {
  Tutorial().TriggerTutorial("window_opened");
  isWindowFullyOpened_ = true;
}

void WSocial::OnWindowClosed() { Tutorial().HideHand(); }

void WSocial::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  // The position in the array is the tab's enum value: "fb_friends" is found at index 2 and
  // becomes the tab with value 2. Changing the order of only one of the two would open the wrong
  // tab.
  if (const auto tab = std::ranges::find(kTabButtons, btnName); tab != kTabButtons.end()) {
    SwitchTo(static_cast<PlayerIdType>(tab - kTabButtons.begin()));
  } else if (btnName == "fb_login") {
    LogInForFriends();
  } else if (btnName == "invite") {
    if (!IsNeighborTutorial() && Neighbours::CheckOwnRoom()) StartRoutine(Invite());
  } else if (btnName == "close" && !closeButtonDisabled_) {
    Tutorial().TriggerTutorial("button_clicked");
    Controller().CloseWindow();
  }
}

void WSocial::SwitchTo(PlayerIdType tab) {
  const bool isRefused = tab != PlayerIdType::Neighbors && IsNeighborTutorial();
  if (tab != currentTab_ && !isRefused) {
    currentTab_ = tab;
    Refresh();
  }
  // Done even when the tab is refused or already open, so that markers and panels agree with
  // `currentTab_` whatever the click did to them.
  ShowTabMarkers();
}

void WSocial::ShowTabMarkers() {
  for (size_t idx = 0; idx < tabs.size(); ++idx) {
    const bool isShown = idx == static_cast<size_t>(currentTab_);
    tabs[idx].marker->SetOn(isShown);
    tabs[idx].panel->SetActive(isShown);
  }
}

// One tab is filled at a time, so a late answer never draws over another.
void WSocial::Refresh() {
  // A routine that is stopped midway cannot tidy up after itself, so the flag and the panels are
  // put back here before the next one starts.
  Stop(kFillTab);
  processing_ = false;
  infoPanel->SetActive(false);
  neighborsInfoText->GetNode().SetActive(false);
  StartRoutine(std::string(kFillTab), FillTab());
}

// Not a coroutine itself: it picks the tab's routine and returns it, so `currentTab_` is read at
// the moment Refresh calls it.
Routine WSocial::FillTab() {
  if (currentTab_ == PlayerIdType::FbFriends) return ActivateFbFriendPanel();
  if (currentTab_ == PlayerIdType::Leaderboards) return ActivateLeadersPanel();
  return ProcessRequests();
}

void WSocial::ShowRows(const std::vector<NeighbourData>& players) {
  Node& list = *tabs.at(static_cast<size_t>(currentTab_)).list;
  // A copy, because destroying rows may change the list's own children during the loop.
  const std::vector<Node*> oldRows = list.Children();
  for (Node* const row : oldRows) {
    row->SetActive(false);
    row->Destroy();
  }
  // Ranks start at 1 and follow the order of `players`, so the caller must pass them already
  // sorted. An empty vector just clears the list.
  int rank = 0;
  for (const NeighbourData& player : players)
    AddNeighbourRow(list, *this, currentTab_).Init(player, currentTab_, ++rank);
}

void WSocial::ShowMessage(std::string text, bool withLoginButton) {
  infoPanel->SetActive(true);
  infoText->text = std::move(text);
  fbLoginBtn->SetActive(withLoginButton);
}

Routine WSocial::Invite() {
  const Core& core = Core::Instance();
  core.analyticsManager->LogEvent("invite_friends");
  // The link is made once and reused, while the invitation's text is built anew for each share and
  // so carries the current name.
  if (addNeighborLinkCache_.empty()) {
    // The hold ends with this block, so the spinner is released before sharing starts, and also
    // when no link could be made.
    const Hold spinner = Firebase().AddSpinnerStack();
    const Task<std::string> link =
        core.services.links.CreateShortLink({.deepLink = InviteLink::For(OwnId()),
                                             .domain = std::string(Constants::INVITE_LINK_DOMAIN),
                                             .applicationId = std::string(Constants::APPLICATION_ID),
                                             .title = "Your friend wants you to be a neighbor!",
                                             .description = Invitation(),
                                             .imageUrl = std::string(Constants::INVITE_IMAGE_URL)});
    co_await link;
    addNeighborLinkCache_ = AddressOf(link);
  }
  // After a failure the cache is still empty: nothing is shared, and the next click tries to make
  // the link again.
  if (addNeighborLinkCache_.empty()) co_return;
  core.services.sharing.Share("Add as Neighbor in Yumblet!", Invitation() + " " + addNeighborLinkCache_);
}

}  // namespace yumblet
