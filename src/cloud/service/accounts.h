#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "cloud/key_maker.h"
#include "cloud/service/caller.h"

namespace yumblet::cloud {

// The cloud's accounts and its social accounts, within one transaction. The answers have the forms that RequestKind
// gives. Each operation either throws a Refusal with nothing written or does all of its work.
class Accounts {
 public:
  Accounts(Documents& documents, KeyMaker& keys) : documents_(documents), keys_(keys) {}

  Json Describe(const std::string& userId);
  Json SignInAnonymously(DateTime now);
  Json SignIn(const std::string& accessToken);
  Json Link(const std::string& userId, const std::string& accessToken);

  // Making a social account and logging in each take two steps, with the slow hashing of the password in between.
  void CheckNewSocialAccount(const std::string& name, const std::string& password);
  Json CreateSocialAccount(const std::string& name, const std::string& passwordHash);
  std::string PasswordHashOf(const std::string& name);
  Json LogIn(const std::string& name, bool passwordMatches);
  void LogOut(const std::string& accessToken);
  Json Friends(const std::string& accessToken);

 private:
  std::string UnusedId(const char* collection);
  std::string IssueToken(const char* collection, const std::string& ownerId);
  Json AdmitDevice(const std::string& userId);
  std::string SocialIdOfToken(const std::string& accessToken);
  std::optional<std::string> SocialIdOfName(const std::string& name);

  Documents& documents_;
  KeyMaker& keys_;
};

}  // namespace yumblet::cloud
