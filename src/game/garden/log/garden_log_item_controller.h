#pragma once

#include "engine/scene/component.h"
#include "game/player/garden_log_data.h"

namespace yumblet {

class Image;
class ProfilePicController;
class Text;
struct PlayerProfile;

// One row of the garden log.
class GardenLogItemController : public Component {
 public:
  // Shows dots until the catcher's profile has been read.
  void Init(const GardenLogData& logData);
  // Gives the garden's owner what the neighbour's catch is worth.
  void OnClaimClicked();

  Ref<Text> descriptionText;
  Ref<Text> timeText;
  Ref<Text> levelText;
  Ref<Node> claimButton;
  Ref<Image> bgImg;
  Ref<ProfilePicController> profilePicController;

 private:
  void ShowCatch(const PlayerProfile& catcher);
  void WaitForCatcher();

  GardenLogData logData_;
  Subscription profileListener_;
};

GardenLogItemController& AddGardenLogRow(Node& list);

}  // namespace yumblet
