#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace yumblet {

// The player's social account, and the pictures of everybody's. It lives on the hub for the whole process.
class FacebookManager : public Component {
 public:
  bool IsLoggedIn() const { return false; }
  void Login(const Action& /*successAction*/ = {}, const Action& /*failAction*/ = {},
             bool /*requiresFriendPermission*/ = false) {}
  void Logout(const Action& /*onLogoutComplete*/ = {}) {}

  // Nothing until the picture has been fetched.
  std::optional<Sprite> GetProfilePicFromId(const std::string& /*fbId*/) { return std::nullopt; }

  Event<> OnLogInOutCompleted;
  // With the account's id.
  Event<const std::string&> OnFBProfilePicFetched;
};

}  // namespace yumblet
