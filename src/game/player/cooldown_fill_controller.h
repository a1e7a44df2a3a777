#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/player/cooldown_data.h"

namespace yumblet {

class Image;

// Shows a cooldown as a bar that fills, refreshed every second of game time.
class CooldownFillController : public Component {
 public:
  void UpdateButton();

  CooldownID cdId = CooldownID::Feed;
  Ref<Image> bar;
  // Optional: an icon and its background, with the names of their sprites for ready and for waiting.
  Ref<Image> iconImg;
  Ref<Image> bgImg;
  std::string iconSpr;
  std::string iconSprInactive;
  std::string bgSpr;
  std::string bgSprInactive;

 private:
  void Start() override;
};

}  // namespace yumblet
