/*
 * Turns each account call into one request on the channel and its reply into plain structs. No
 * login is kept here: the caller holds the access token from Create or LogIn and hands it to
 * Friends and LogOut.
 */
#include "cloud/social_accounts.h"

#include <nlohmann/json.hpp>

#include "cloud/channel.h"

namespace yumblet::cloud {
namespace {

// A missing field makes at() throw, so a malformed reply does not pass for an empty profile.
SocialProfile ReadProfile(const Json& profile) { return {profile.at("id"), profile.at("name")}; }

// The id and name lie beside the token in one object, so ReadProfile can read the login itself.
SocialLogin ReadLogin(const Json& login) { return {ReadProfile(login), login.at("accessToken")}; }

std::vector<SocialProfile> ReadProfiles(const Json& list) {
  std::vector<SocialProfile> profiles;
  for (const Json& profile : list) profiles.push_back(ReadProfile(profile));
  return profiles;
}

}  // namespace

Task<SocialLogin> SocialAccounts::Create(std::string name, std::string password) const {
  return channel_->Call<SocialLogin>(
      MakeRequest(RequestKind::CreateSocialAccount, {{"name", name}, {"password", password}}), ReadLogin);
}

Task<SocialLogin> SocialAccounts::LogIn(std::string name, std::string password) const {
  return channel_->Call<SocialLogin>(MakeRequest(RequestKind::SocialLogIn, {{"name", name}, {"password", password}}),
                                     ReadLogin);
}

Task<> SocialAccounts::LogOut(std::string accessToken) const {
  return channel_->Call(MakeRequest(RequestKind::SocialLogOut, {{"accessToken", accessToken}}));
}

Task<std::vector<SocialProfile>> SocialAccounts::Friends(std::string accessToken) const {
  return channel_->Call<std::vector<SocialProfile>>(
      MakeRequest(RequestKind::GetFriends, {{"accessToken", accessToken}}), ReadProfiles);
}

}  // namespace yumblet::cloud
