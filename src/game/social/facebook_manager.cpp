/*
 * Runs the social login and logout and keeps the fetched profile pictures. Login fills in missing
 * callbacks and starts LogIn, which waits for the network, hands a usable account to Connect for
 * linking and then reports the change. Logout waits until the network no longer reports a login
 * before it raises the same event. Pictures sit in a map keyed by social id, where an entry is
 * made at the first request and filled when the fetch succeeds.
 */
#include "game/social/facebook_manager.h"

#include "base/build_info.h"
#include "cloud/path.h"
#include "game/garden/garden_scene_controller.h"
#include "game/social/shortcuts.h"
#include "platform/social_network.h"

namespace yumblet {

using namespace social;

namespace {

platform::SocialNetwork& Network() { return Core::Instance().services.social; }

// Empty when the login has given an account that the game can use.
std::string ErrorOf(const Task<platform::AccessToken>& login) {
  if (login.Status() == TaskStatus::Cancelled) return "cancelled";
  // A failure without a message needs a text of its own, because an empty string means success to
  // LogIn.
  if (login.Failed()) return login.Error().message.empty() ? "failed" : login.Error().message;
  // The user id must also be a valid cloud key, since linking builds a cloud path from it.
  return Network().IsLoggedIn() && cloud::IsValidKey(login.Result().userId) ? "" : "The login gave no valid account.";
}

}  // namespace

void FacebookManager::Awake() {
  // Game time stands still while the network hides the game.
  Listen(Network().OnGameShownChanged, [](bool isGameShown) { Time::scale = isGameShown ? 1 : 0; });
  if (Network().IsInitialized()) return Network().ActivateApp();
  WhenDone(Network().Init(), [](const Task<>&) {
    Network().IsInitialized() ? Network().ActivateApp() : Log::Info("The social network has failed to initialise");
  });
}

bool FacebookManager::IsLoggedIn() const { return Network().IsLoggedIn(); }

bool FacebookManager::HasFriendsPermission() const {
  const auto token = Network().CurrentAccessToken();
  return token && token->HasPermission(platform::kFriendsPermission);
}

void FacebookManager::Login(Action successAction, FailAction failAction, bool requiresFriendPermission) {
  // LogIn calls `failAction` without testing it, so an empty one is replaced here.
  if (!successAction) successAction = [] {};
  if (!failAction) failAction = [](const std::string&) {};
  StartRoutine(LogIn(std::move(successAction), std::move(failAction), requiresFriendPermission));
}

Routine FacebookManager::LogIn(Action successAction, FailAction failAction, bool requiresFriendPermission) {
  Hold spinner = Firebase().AddSpinnerStack();
  const Task<platform::AccessToken> login = Network().LogIn({platform::kFriendsPermission});
  co_await login;
  // The player may have been away for so long that the game is booting again.
  co_await Until(MayChangeState);
  // Ended by hand, so that the callbacks and windows below do not run behind this spinner. Connect
  // holds its own while it links.
  spinner.End();
  if (const std::string error = ErrorOf(login); !error.empty()) {
    if (IsDevelopmentBuild()) Log::Info("Social login: {}", error);
    co_return failAction(error);
  }

  if (IsDevelopmentBuild()) Log::Info("Logged in to the social account {}", login.Result().userId);
  StartRoutine(Connect(login.Result().userId, successAction));
  // A missing permission does not undo the login, and Connect is already under way.
  if (requiresFriendPermission && !HasFriendsPermission()) {
    failAction("User Friends Permission Required");
    co_return Windows().ShowInfo("Get Friend List Failed. User Friends Permission Required.");
  }
  OnLogInOutCompleted();
}

void FacebookManager::Logout(Action onLogoutComplete) {
  Network().LogOut();
  StartRoutine(AwaitLogout(std::move(onLogoutComplete)));
}

Routine FacebookManager::AwaitLogout(Action onLogoutComplete) {
  // Whoever is told of the logout can rely on IsLoggedIn being false by then.
  co_await Until([this] { return !IsLoggedIn(); });
  if (onLogoutComplete) onLogoutComplete();
  OnLogInOutCompleted();
}

std::optional<Sprite> FacebookManager::GetProfilePicFromId(const std::string& fbId) {
  if (fbId == GardenSceneController::kAlienId) return Sprite("alien_profile");
  if (!cloud::IsValidKey(fbId)) return std::nullopt;
  // The empty entry is made before the fetch starts, so a second call for the same id during the
  // fetch finds it and starts no other. A map's iterators survive later inserts, so `cached` is
  // still good at the return, and it shows the picture if the fetch has ended by then.
  const auto [cached, isNew] = fbProfilePics_.try_emplace(fbId);
  if (isNew) {
    WhenDone(Network().GetProfilePicture(fbId), [this, fbId](const Task<Bitmap>& picture) {
      if (picture.Failed()) return Log::Info("Get FB pic Error Response:\n{}", picture.Error().message);
      fbProfilePics_[fbId] = Sprite(picture.Result());
      OnFBProfilePicFetched(fbId);
    });
  }
  return cached->second;
}

}  // namespace yumblet
