#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/social/neighbour_data.h"

namespace yumblet {

class Image;
class ProfilePicController;
class Text;
class WSocial;

// One player's row in the neighbours window. It has only the parts that its tab needs.
class NeighbourItemController : public Component {
 public:
  // The rank counts from 1. Only the neighbours and the leaderboard show it.
  void Init(NeighbourData data, PlayerIdType playerIdType, int rank);
  // "home", "garden", "add_as_neighbour", "remove_neighbour", "accept" or "decline".
  void OnButtonClick(std::string_view btnName);

  Ref<WSocial> wSocial;
  Ref<Image> bgImg;
  Ref<Image> rankBG;
  Ref<Text> rankText;
  Ref<Text> levelText;
  Ref<Text> nameText;
  Ref<Text> expText;
  Ref<ProfilePicController> profilePicController;
  // The buttons of another player and of the player's own row, on the neighbours tab.
  Ref<Node> friendPanel;
  Ref<Node> selfPanel;
  Ref<Node> catchFriendButton;
  Ref<Node> removeButton;
  // Friends and leaders have the garden button, or else one of the two others.
  Ref<Node> fbGardenButton;
  Ref<Node> fbAddButton;
  Ref<Node> visitButton;

 private:
  bool IsOwnRow() const;
  void ShowRank(int rank);
  void ShowNeighbourButtons();
  void ShowGardenButtonOr(Node& otherButton, bool showsGarden);

  void GoToHome();
  void GoToGarden();
  void AskToRemove();

  NeighbourData data_;
};

NeighbourItemController& AddNeighbourRow(Node& list, WSocial& window, PlayerIdType kind);

}  // namespace yumblet
