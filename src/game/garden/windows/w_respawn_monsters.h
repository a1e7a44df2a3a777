#pragma once

#include <string_view>

#include "game/ui/window.h"

namespace yumblet {

class Text;

struct WRespawnMonstersData {
  // In gems.
  int respawnPrice = 0;
  bool anyMonsters = false;
  // Runs when the window has closed.
  Action OnConfirm;
};

// Offers a new set of monsters before its time. The first one is free.
class WRespawnMonsters : public Window {
 public:
  void InitWithData(const std::any& data) override;
  void OnWindowOpened() override;
  // "respawn" or "no".
  void OnButtonClick(std::string_view btnName);

  Ref<Text> descText;
  Ref<Text> priceText;

 private:
  void Awake() override;

  WRespawnMonstersData data_;
};

void BuildRespawnWindow(Node& root, WRespawnMonsters& window);

}  // namespace yumblet
