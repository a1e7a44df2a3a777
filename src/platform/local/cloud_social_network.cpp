/*
 * Logs the player in through two sheets, one for the account and one for the friends permission,
 * and keeps the resulting token in memory and in a file. LogIn starts the chain, AskForAccount
 * leads on to AskForPermission, and each way through ends in EndLogIn, which settles the promise.
 * SetToken keeps the file in step with token_. Init has to run first for an earlier login to be
 * known.
 */
#include "platform/local/cloud_social_network.h"

#include <nlohmann/json.hpp>

#include "cloud/error.h"
#include "engine/assets/sprite.h"
#include "platform/local/avatar.h"
#include "platform/local/json_file.h"
#include "platform/sheets/login_sheet.h"
#include "platform/sheets/permission_sheet.h"

namespace yumblet::platform {
namespace {

std::vector<Friend> ToFriends(const std::vector<cloud::SocialProfile>& profiles) {
  std::vector<Friend> friends;
  friends.reserve(profiles.size());
  for (const auto& [id, name] : profiles) friends.push_back({id, name});
  return friends;
}

}  // namespace

CloudSocialNetwork::CloudSocialNetwork(std::filesystem::path file, cloud::SocialAccounts& accounts,
                                       Analytics& appEvents)
    : file_(std::move(file)), accounts_(accounts), appEvents_(appEvents) {}

Task<> CloudSocialNetwork::Init() {
  // Only the first call reads the file, so a later one cannot overwrite a newer token. If a field
  // is missing, at() throws before token_ is assigned, and the player counts as logged out.
  if (!std::exchange(isInitialized_, true)) {
    ReadJsonFile(file_, [this](const Json& login) {
      token_ = AccessToken{login.at("userId"), login.at("token"), login.at("permissions")};
    });
  }
  return SucceededTask();
}

void CloudSocialNetwork::ActivateApp() { appEvents_.LogEvent("activate_app"); }

Task<AccessToken> CloudSocialNetwork::LogIn(std::vector<std::string> permissions) {
  if (!logIn_.IsDone()) return FailedTask<AccessToken>({.message = "A login is under way already."});
  const bool wantsFriends = std::ranges::count(permissions, kFriendsPermission) > 0;
  // No sheet opens when the token covers the request already. A token without the friends
  // permission satisfies a plain login, but goes on to the permission sheet when friends are
  // wanted.
  if (token_ && (!wantsFriends || token_->HasPermission(kFriendsPermission))) return SucceededTask(*token_);

  const Promise<AccessToken> promise;
  logIn_ = promise.GetTask();
  // EndLogIn calls this with true again, so each path from here must reach it.
  OnGameShownChanged(false);
  if (token_) {
    AskForPermission(wantsFriends, promise);
  } else {
    AskForAccount(wantsFriends, promise);
  }
  return logIn_;
}

void CloudSocialNetwork::AskForAccount(bool wantsFriends, const Promise<AccessToken>& promise) {
  OpenLoginSheet(accounts_, [this, wantsFriends, promise](const std::optional<cloud::SocialLogin>& login) {
    if (!login) return EndLogIn(promise);
    // The account is stored before the permission is asked for, so refusing the permission still
    // leaves the player logged in.
    SetToken(AccessToken{login->profile.id, login->accessToken});
    AskForPermission(wantsFriends, promise);
  });
}

void CloudSocialNetwork::AskForPermission(bool wantsFriends, const Promise<AccessToken>& promise) {
  if (!wantsFriends) return EndLogIn(promise);
  // The picture needs token_, which both callers have made sure of.
  OpenPermissionSheet(Sprite(DrawAvatar(token_->userId)), [this, promise](bool isAllowed) {
    // The token may have gone while the sheet was open, for instance through LogOut, so it is
    // checked again.
    if (isAllowed && token_) SetToken(AccessToken{token_->userId, token_->text, {kFriendsPermission}});
    EndLogIn(promise);
  });
}

// A refused permission is no failure: the promise succeeds with a token that lacks it, and the
// caller has to check. It is cancelled only when there is no token at all.
void CloudSocialNetwork::EndLogIn(const Promise<AccessToken>& promise) {
  OnGameShownChanged(true);
  if (token_) {
    promise.Succeed(*token_);
  } else {
    promise.Cancel();
  }
}

// The device forgets the token even if the cloud cannot be told.
void CloudSocialNetwork::LogOut() {
  if (!token_) return;
  // This must come before SetToken, which clears the text that the cloud needs.
  accounts_.LogOut(token_->text);
  SetToken(std::nullopt);
}

Task<std::vector<Friend>> CloudSocialNetwork::GetFriends() {
  if (!token_ || !token_->HasPermission(kFriendsPermission)) {
    return FailedTask<std::vector<Friend>>({cloud::kPermissionDenied, "The friends permission is missing."});
  }
  const Promise<std::vector<Friend>> promise;
  // The token's text is remembered because the player may log in anew before the answer comes. A
  // late refusal of the old token must not end the new login.
  const auto settle = [this, promise, asked = token_->text](const Task<std::vector<cloud::SocialProfile>>& answer) {
    if (answer.Succeeded()) return promise.Succeed(ToFriends(answer.Result()));
    // A token that the cloud no longer knows would leave the player logged in to nothing.
    if (answer.Error().code == cloud::kInvalidCredential && token_ && token_->text == asked) SetToken(std::nullopt);
    promise.Fail(answer.Error());
  };
  // The answer is handled on the main thread in a later frame. The poster drops it if this object
  // has died by then, which matters because settle uses `this`.
  accounts_.Friends(token_->text).Then([post = deferred_.Poster(), settle](const auto& answer) {
    post([settle, answer] { settle(answer); });
  });
  return promise.GetTask();
}

Task<Bitmap> CloudSocialNetwork::GetProfilePicture(std::string_view userId) {
  return SucceededTask(DrawAvatar(userId));
}

void CloudSocialNetwork::SetToken(std::optional<AccessToken> token) {
  token_ = std::move(token);
  if (token_) {
    WriteJsonFile(file_, {{"userId", token_->userId}, {"token", token_->text}, {"permissions", token_->permissions}});
    return;
  }
  // With an error code the removal does not throw, and a file that is missing already counts as no
  // error.
  std::error_code error;
  std::filesystem::remove(file_, error);
  if (error) Log::Error("The social login cannot be removed from the device: {}", error.message());
}

}  // namespace yumblet::platform
