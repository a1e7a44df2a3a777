#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/task.h"

namespace yumblet {
struct Bitmap;
}

namespace yumblet::platform {

inline constexpr const char* kFriendsPermission = "user_friends";

struct AccessToken {
  bool HasPermission(std::string_view permission) const {
    return std::ranges::find(permissions, permission) != permissions.end();
  }

  std::string userId;
  // A secret, never to be logged. The cloud takes it as a credential.
  std::string text;
  std::vector<std::string> permissions;
};

struct Friend {
  std::string id;
  std::string name;
};

// The player's social account. Call it on the main thread; its tasks may end on any.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  // Brings back the login of an earlier run.
  virtual Task<> Init() = 0;
  virtual bool IsInitialized() const = 0;
  // Tells the network that the game was started.
  virtual void ActivateApp() = 0;

  // Asks the player for whatever is still missing: an account, or a permission, which may be refused. The task is
  // cancelled when the player backs out. By the time it ends, the game shows again and CurrentAccessToken has changed.
  virtual Task<AccessToken> LogIn(std::vector<std::string> permissions) = 0;
  virtual void LogOut() = 0;
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  // The friends who also play. Fails without kFriendsPermission.
  virtual Task<std::vector<Friend>> GetFriends() = 0;
  // A square picture of any account. It needs no login.
  virtual Task<Bitmap> GetProfilePicture(std::string_view userId) = 0;

  // False when the network's own screens cover the game, true when the game shows again. On the main thread.
  Event<bool> OnGameShownChanged;
};

}  // namespace yumblet::platform
