#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/task.h"

namespace yumblet::cloud {

class Channel;

// In bytes. A name has no blank at either end, and two names differ by more than their case.
inline constexpr size_t kMinNameLength = 3;
inline constexpr size_t kMaxNameLength = 24;
inline constexpr size_t kMinPasswordLength = 8;
inline constexpr size_t kMaxPasswordLength = 128;

struct SocialProfile {
  // A valid key.
  std::string id;
  std::string name;
};

struct SocialLogin {
  SocialProfile profile;
  // A secret, good until LogOut. It is also the Credential for linking and signing in.
  std::string accessToken;
};

// The cloud's side of the social network. It needs no sign-in, and keeps nothing on the device. Hashing a
// password is slow, so later calls may overtake Create and LogIn.
class SocialAccounts {
 public:
  explicit SocialAccounts(std::shared_ptr<Channel> channel) : channel_(std::move(channel)) {}

  // Fails with kNameTaken, or with kInvalidRequest for a name or password of the wrong form.
  Task<SocialLogin> Create(std::string name, std::string password) const;
  // Fails with kWrongPassword.
  Task<SocialLogin> LogIn(std::string name, std::string password) const;
  Task<> LogOut(std::string accessToken) const;
  // The latest 100 other accounts, newest first. Fails with kInvalidCredential.
  Task<std::vector<SocialProfile>> Friends(std::string accessToken) const;

 private:
  std::shared_ptr<Channel> channel_;
};

}  // namespace yumblet::cloud
