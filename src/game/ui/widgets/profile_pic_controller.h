#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace yumblet {

// Shows a social account's picture in the Image on its node.
class ProfilePicController : public Component {
 public:
  // Shows the default ("default_profile" when none is given) until the picture has been fetched. Does nothing before
  // the social network is ready.
  void SetPicWithId(std::string fbId, const Sprite& defaultSprite = {});
  void SetPic(const Sprite& sprite);

 private:
  void Awake() override;

  void ShowFetchedPic();

  std::string fbId_;
};

}  // namespace yumblet
