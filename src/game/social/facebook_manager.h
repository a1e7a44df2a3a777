#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace yumblet {

// The player's social account, and the pictures of everybody's. It lives on the hub for the whole process.
class FacebookManager : public Component {
 public:
  using FailAction = std::function<void(const std::string& error)>;

  bool IsLoggedIn() const;
  bool HasFriendsPermission() const;

  // Logs in and links the social account to the cloud account, after which `successAction` runs. If another cloud
  // account owns it, the player is offered that one's progress instead. Wrap the actions in WhileAlive.
  void Login(Action successAction = {}, FailAction failAction = {}, bool requiresFriendPermission = false);
  // The link stays.
  void Logout(Action onLogoutComplete = {});

  // Nothing until the picture has been fetched. Each is asked for once.
  std::optional<Sprite> GetProfilePicFromId(const std::string& fbId);

  // A login is reported before its link has been made.
  Event<> OnLogInOutCompleted;
  // With the account's id.
  Event<const std::string&> OnFBProfilePicFetched;

 private:
  // facebook_manager.cpp
  void Awake() override;
  Routine LogIn(Action successAction, FailAction failAction, bool requiresFriendPermission);
  Routine AwaitLogout(Action onLogoutComplete);

  // account_link.cpp
  Routine Connect(std::string fbId, Action successAction);
  Routine SetFacebookIdMappingToFirebase(std::string fbId);
  Routine SaveFirstLink(std::string fbId);
  Routine LoadAnotherPlayerData(std::string fbId);
  Routine SwitchAccount();

  std::map<std::string, std::optional<Sprite>> fbProfilePics_;
};

}  // namespace yumblet
