#pragma once

#include <filesystem>

#include "cloud/social_accounts.h"
#include "platform/analytics.h"
#include "platform/local/deferred_calls.h"
#include "platform/social_network.h"

namespace yumblet::platform {

// The game's own social network, whose accounts the cloud holds. The login is kept in a file for the user alone.
class CloudSocialNetwork : public SocialNetwork {
 public:
  // `appEvents` is the network's back end for game events.
  CloudSocialNetwork(std::filesystem::path file, cloud::SocialAccounts& accounts, Analytics& appEvents);

  Task<> Init() override;
  bool IsInitialized() const override { return isInitialized_; }
  void ActivateApp() override;

  Task<AccessToken> LogIn(std::vector<std::string> permissions) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override { return token_; }

  Task<std::vector<Friend>> GetFriends() override;
  Task<Bitmap> GetProfilePicture(std::string_view userId) override;

 private:
  void AskForAccount(bool wantsFriends, const Promise<AccessToken>& promise);
  void AskForPermission(bool wantsFriends, const Promise<AccessToken>& promise);
  void EndLogIn(const Promise<AccessToken>& promise);
  void SetToken(std::optional<AccessToken> token);

  std::filesystem::path file_;
  cloud::SocialAccounts& accounts_;
  Analytics& appEvents_;
  std::optional<AccessToken> token_;
  // The login that is under way, if any.
  Task<AccessToken> logIn_;
  bool isInitialized_ = false;
  DeferredCalls deferred_;
};

}  // namespace yumblet::platform
