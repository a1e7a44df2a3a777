#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/player/cooldown_data.h"

namespace yumblet {

// Counts a cooldown down in the text of its node, refreshed every second of game time.
class CooldownTextController : public Component {
 public:
  void Refresh();

  CooldownID id = CooldownID::Feed;
  // Counts down to the server's next midnight instead.
  bool isDaily = false;
  // Shown when the cooldown is over. When it is empty the node hides.
  std::string cooldownCompleteText;
  // Optional: shown only while the cooldown is over.
  Ref<Node> connectedObj;
  Event<> onCdComplete;

 private:
  void Start() override;
  void ShowTimeToMidnight();
  void ShowComplete();
  void Show(std::string text) const;
};

}  // namespace yumblet
