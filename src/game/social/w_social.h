#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/social/neighbour_data.h"
#include "game/ui/window.h"

namespace yumblet {

class Text;
class Toggle;

// The neighbours window: the neighbours, their requests, the social network's friends and the leaderboard. The messages
// of other players take effect while one of its first two tabs is shown.
class WSocial : public Window {
 public:
  struct Tab {
    Ref<Toggle> marker;
    Ref<Node> panel;
    // The parent of its rows.
    Ref<Node> list;
  };

  // "neighbours", "requests", "fb_friends", "leaderboards", "fb_login", "invite" or "close".
  void OnButtonClick(std::string_view btnName);
  // Builds the tab that is shown afresh.
  void Refresh();

  void OnWindowOpened() override;
  void OnWindowClosed() override;

  // The leaderboard is read once in a run. Best first.
  static inline std::vector<NeighbourData> leadersCache;

  // By PlayerIdType.
  std::array<Tab, 4> tabs;
  // One message serves all tabs.
  Ref<Node> infoPanel;
  Ref<Text> infoText;
  Ref<Node> fbLoginBtn;
  Ref<Text> neighborsInfoText;

 private:
  // w_social.cpp
  void Start() override;
  void SwitchTo(PlayerIdType tab);
  void ShowTabMarkers();
  Routine FillTab();
  void ShowRows(const std::vector<NeighbourData>& players);
  void ShowMessage(std::string text, bool withLoginButton = false);
  Routine Invite();

  // w_social_neighbours.cpp
  void OnRequestsUpdated();
  Routine ProcessRequests();
  Routine NeighboursPanelReady(std::vector<std::string> newFriends);
  Routine RequestsPanelReady();

  // w_social_players.cpp
  void LogInForFriends();
  Routine ActivateFbFriendPanel();
  Routine FetchFriends();
  Routine ActivateLeadersPanel();

  PlayerIdType currentTab_ = PlayerIdType::Neighbors;
  bool processing_ = false;
  bool isWindowFullyOpened_ = false;
  bool closeButtonDisabled_ = false;
  // These two are asked for once in a window.
  std::optional<std::vector<NeighbourData>> friends_;
  std::string addNeighborLinkCache_;
};

void BuildSocialWindow(Node& root, WSocial& window);

}  // namespace yumblet
