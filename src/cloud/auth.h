#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "base/task.h"
#include "cloud/user.h"

namespace yumblet::cloud {

class Channel;

// The file in the device's folder that keeps its sign-in: the account, with the device's token.
inline constexpr char kSignInFile[] = "sign_in.json";

// Proof of owning a social account.
struct Credential {
  std::string accessToken;
};

// Who is signed in on this device. The sign-in lasts across restarts. CurrentUser has changed by the time a task ends.
class Auth {
 public:
  Auth(std::shared_ptr<Channel> channel, const std::filesystem::path& deviceFolder);

  std::optional<User> CurrentUser() const;
  // Called on the cloud's thread whenever CurrentUser has changed, by a new link too.
  Subscription OnStateChanged(Action listener);

  // Makes a new account, unless somebody is signed in already.
  Task<User> SignInAnonymously();
  // Fails with kCredentialInUse when another account owns the social account.
  Task<User> LinkWithCredential(const Credential& credential);
  // Moves this device to the account that owns the social account.
  Task<User> SignInWithCredential(const Credential& credential);

 private:
  friend class Client;

  void Load();
  // Asks the cloud whether the kept sign-in still holds.
  void Verify();
  // Signs in to an account that came with a token.
  User Adopt(const Json& account);
  // Takes in news of the signed-in account.
  User Refresh(Json account);
  void SetUser(std::optional<User> user, const std::string& token);

  std::shared_ptr<Channel> channel_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::optional<User> user_;
  std::mutex anonymousSignInMutex_;
  Task<User> anonymousSignIn_;
  std::vector<Action> listeners_;
};

}  // namespace yumblet::cloud
