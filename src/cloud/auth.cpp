#include "cloud/auth.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "cloud/channel.h"
#include "cloud/gate.h"

namespace yumblet::cloud {
namespace {

User ReadUser(const Json& account) {
  User user{.userId = account.at("userId"), .displayName = account.value("name", "")};
  if (account.contains("socialId")) user.providers.push_back({std::string(kSocialProviderId), account.at("socialId")});
  return user;
}

Request CredentialRequest(RequestKind kind, const Credential& credential) {
  return MakeRequest(kind, {{"accessToken", credential.accessToken}});
}

}  // namespace

Auth::Auth(std::shared_ptr<Channel> channel, const std::filesystem::path& deviceFolder)
    : channel_(std::move(channel)), file_(deviceFolder / kSignInFile) {
  // The file stays until a new sign-in replaces it: the cloud that knows the token may yet be put back.
  channel_->OnTokenRefused([this] {
    Log::Warning("The cloud does not know this device, which is now signed out");
    SetUser(std::nullopt, "");
  });
  Load();
}

std::optional<User> Auth::CurrentUser() const {
  const std::scoped_lock lock(mutex_);
  return user_;
}

Subscription Auth::OnStateChanged(Action listener) {
  const auto gate = std::make_shared<Gate>();
  const std::scoped_lock lock(mutex_);
  listeners_.push_back([gate, listener = std::move(listener)] { gate->Pass(listener); });
  return Subscription([gate] { gate->Shut(); });
}

Task<User> Auth::SignInAnonymously() {
  // Asking twice must not make two accounts, of which the device could keep only one.
  const std::scoped_lock lock(anonymousSignInMutex_);
  if (!anonymousSignIn_.IsDone()) return anonymousSignIn_;
  if (const auto user = CurrentUser()) return SucceededTask(*user);
  anonymousSignIn_ =
      channel_->Call<User>({.kind = RequestKind::SignInAnonymously}, std::bind_front(&Auth::Adopt, this));
  return anonymousSignIn_;
}

Task<User> Auth::LinkWithCredential(const Credential& credential) {
  return channel_->Call<User>(CredentialRequest(RequestKind::LinkWithCredential, credential),
                              std::bind_front(&Auth::Refresh, this));
}

Task<User> Auth::SignInWithCredential(const Credential& credential) {
  return channel_->Call<User>(CredentialRequest(RequestKind::SignInWithCredential, credential),
                              std::bind_front(&Auth::Adopt, this));
}

void Auth::Load() {
  const auto text = ReadFile(file_);
  if (!text) return;
  try {
    const Json account = Json::parse(*text);
    SetUser(ReadUser(account), account.at("token"));
  } catch (const Json::exception&) {
    // The parser's own message would quote the token.
    Log::Error("{} is damaged, so this device is signed out", file_.string());
  }
}

void Auth::Verify() {
  if (CurrentUser()) channel_->Call<User>({.kind = RequestKind::GetAccount}, std::bind_front(&Auth::Refresh, this));
}

// The file comes first: an account whose token could not be kept would be lost at the next start.
User Auth::Adopt(const Json& account) {
  const User user = ReadUser(account);
  std::filesystem::create_directories(std::filesystem::absolute(file_).parent_path());
  // A sign-in that did not load, or that this cloud refused, may be the only key to an anonymous account.
  if (!CurrentUser() && std::filesystem::is_regular_file(file_)) SetFileAside(file_, "replaced");
  WriteFileDurably(file_, account.dump());
  SetUser(user, account.at("token"));
  return user;
}

User Auth::Refresh(Json account) {
  User user = ReadUser(account);
  const auto current = CurrentUser();
  if (!current || current->userId != user.userId || current == user) return user;
  account["token"] = channel_->Token();
  return Adopt(account);
}

void Auth::SetUser(std::optional<User> user, const std::string& token) {
  channel_->SetToken(token);
  std::unique_lock lock(mutex_);
  if (std::exchange(user_, user) == user) return;
  const auto listeners = listeners_;
  lock.unlock();
  for (const Action& listener : listeners) listener();
}

}  // namespace yumblet::cloud
