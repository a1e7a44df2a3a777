/*
 * Shows a default sprite first and swaps in the account's picture once the manager has it, at once
 * or when its event arrives.
 */
#include "game/ui/widgets/profile_pic_controller.h"

#include "engine/canvas/image.h"
#include "game/core/core.h"
#include "game/social/facebook_manager.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace yumblet {

void ProfilePicController::Awake() {
  Listen(Core::Instance().facebookManager->OnFBProfilePicFetched, [this](const std::string& fbId) {
    // The event may concern another account, so the ids are compared.
    if (fbId == fbId_) ShowFetchedPic();
  });
}

void ProfilePicController::SetPicWithId(std::string fbId, const Sprite& defaultSprite) {
  if (!Core::Instance().services.social.IsInitialized()) return;
  // Stored before ShowFetchedPic, which looks the picture up by this id.
  fbId_ = std::move(fbId);
  SetPic(defaultSprite ? defaultSprite : Sprite("default_profile"));
  ShowFetchedPic();
}

void ProfilePicController::ShowFetchedPic() {
  if (const auto picture = Core::Instance().facebookManager->GetProfilePicFromId(fbId_)) SetPic(*picture);
}

void ProfilePicController::SetPic(const Sprite& sprite) { GetNode().Get<Image>()->sprite = sprite; }

}  // namespace yumblet
