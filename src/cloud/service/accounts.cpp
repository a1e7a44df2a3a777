/*
 * Keeps game accounts, the social accounts that can be linked to them, and the tokens that stand
 * for either. A device token leads to a user id and an access token to a social id, and both are
 * stored under their hash. A social account is found by name through kSocialNames, which holds
 * names in lower case. Operations do their checks before their first Put, which is what lets a
 * refusal leave nothing written.
 */
#include "cloud/service/accounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/strings.h"
#include "cloud/error.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"
#include "cloud/social_accounts.h"

namespace yumblet::cloud {
namespace {

constexpr size_t kMaxFriends = 100;

bool IsValidName(const std::string& name) {
  return name.size() >= kMinNameLength && name.size() <= kMaxNameLength && Trim(name) == name && IsPrintable(name);
}

// One refusal for both cases, so its text does not tell whether the name exists.
Refusal WrongPassword() { return {kWrongPassword, "The name or the password is wrong"}; }

}  // namespace

Json Accounts::Describe(const std::string& userId) {
  // A copy, so the changes below shape the answer and leave the stored document alone.
  Json account = documents_.Get({kAccounts, userId});
  account["userId"] = userId;
  account.erase("created");
  return account;
}

Json Accounts::SignInAnonymously(DateTime now) {
  const std::string userId = UnusedId(kAccounts);
  documents_.Put({kAccounts, userId}, {{"created", now.ticks}});
  return AdmitDevice(userId);
}

Json Accounts::SignIn(const std::string& accessToken) {
  const Json& social = documents_.Get({kSocialAccounts, SocialIdOfToken(accessToken)});
  // This also covers a social account that exists but was never linked, as its document has no
  // userId until Link sets one.
  if (!social.contains("userId")) throw Refusal(kInvalidCredential, "No game is linked to this account");
  return AdmitDevice(social.at("userId"));
}

Json Accounts::Link(const std::string& userId, const std::string& accessToken) {
  const std::string socialId = SocialIdOfToken(accessToken);
  Json social = documents_.Get({kSocialAccounts, socialId});
  Json account = documents_.Get({kAccounts, userId});
  // A missing userId defaults to the caller's own and so counts as a match. Linking the same pair
  // again therefore passes both checks and writes the same ids.
  if (social.value("userId", userId) != userId) {
    throw Refusal(kCredentialInUse, "This account is already linked to another game");
  }
  if (account.value("socialId", socialId) != socialId) {
    throw Refusal(kAlreadyLinked, "This game is already linked to another account");
  }
  social["userId"] = userId;
  account["socialId"] = socialId;
  account["name"] = social.at("name");
  // The document is moved away here, so its name has to be copied into the account first.
  documents_.Put({kSocialAccounts, socialId}, std::move(social));
  documents_.Put({kAccounts, userId}, std::move(account));
  return Describe(userId);
}

void Accounts::CheckNewSocialAccount(const std::string& name, const std::string& password) {
  if (!IsValidName(name)) {
    throw Refusal(kInvalidRequest, fmt::format("A name needs {} to {} characters", kMinNameLength, kMaxNameLength));
  }
  if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength) {
    throw Refusal(kInvalidRequest,
                  fmt::format("A password needs {} to {} characters", kMinPasswordLength, kMaxPasswordLength));
  }
  // The lookup ignores case: once "Ann" exists, "ANN" is taken too.
  if (SocialIdOfName(name)) throw Refusal(kNameTaken, "That name is already taken");
}

Json Accounts::CreateSocialAccount(const std::string& name, const std::string& passwordHash) {
  const Json latest = documents_.Highest(kSocialAccounts, 1);
  // One above the highest number so far: 1 for the first account, and 8 when the highest is 7.
  // Friends picks the newest accounts by it.
  const int64_t number = latest.empty() ? 1 : RankOf(latest.front(), kSocialAccountRank) + 1;
  const std::string socialId = UnusedId(kSocialAccounts);
  documents_.Put({kSocialAccounts, socialId},
                 {{"name", name}, {kSocialAccountRank, number}, {"passwordHash", passwordHash}});
  documents_.Put({kSocialNames, ToLower(name)}, socialId);
  // LogIn finds the account through kSocialNames, so the name must have been put before this.
  return LogIn(name, true);
}

std::string Accounts::PasswordHashOf(const std::string& name) {
  const auto socialId = SocialIdOfName(name);
  if (!socialId) throw WrongPassword();
  return documents_.Get({kSocialAccounts, *socialId}).at("passwordHash");
}

// Looks the name up afresh, because the hashing ran between the two steps. The answer carries the
// name as it was registered, whatever case was typed.
Json Accounts::LogIn(const std::string& name, bool passwordMatches) {
  const auto socialId = SocialIdOfName(name);
  if (!socialId || !passwordMatches) throw WrongPassword();
  return {{"id", *socialId},
          {"name", documents_.Get({kSocialAccounts, *socialId}).at("name")},
          {"accessToken", IssueToken(kAccessTokens, *socialId)}};
}

void Accounts::LogOut(const std::string& accessToken) {
  // Nothing is looked up first, so logging out with an unknown or ended token is no error.
  documents_.Put({kAccessTokens, HashToken(accessToken)}, nullptr);
}

Json Accounts::Friends(const std::string& accessToken) {
  const std::string ownId = SocialIdOfToken(accessToken);
  // Reads one more than is wanted, since the caller may be among them. If so, 100 others remain of
  // 101. If not, the selection below cuts the 101 to 100.
  Json others = documents_.Highest(kSocialAccounts, kMaxFriends + 1);
  others.erase(ownId);
  auto ids = SelectKeys(others, {.orderByChild = kSocialAccountRank, .last = kMaxFriends});
  std::ranges::reverse(ids);
  Json friends = Json::array();
  for (const std::string& id : ids) friends.push_back({{"id", id}, {"name", others.at(id).at("name")}});
  return friends;
}

// Two services with the same seed draw the same ids.
std::string Accounts::UnusedId(const char* collection) {
  std::string id = keys_.RandomKey();
  while (!documents_.Get({collection, id}).is_null()) id = keys_.RandomKey();
  return id;
}

std::string Accounts::IssueToken(const char* collection, const std::string& ownerId) {
  std::string token = NewToken();
  // Only the hash is stored, so the token itself can be had from this return value and never
  // again.
  documents_.Put({collection, HashToken(token)}, ownerId);
  return token;
}

Json Accounts::AdmitDevice(const std::string& userId) {
  Json account = Describe(userId);
  // Added to the answer alone. The account's document never holds a token.
  account["token"] = IssueToken(kDeviceTokens, userId);
  return account;
}

std::string Accounts::SocialIdOfToken(const std::string& accessToken) {
  const Json& socialId = documents_.Get({kAccessTokens, HashToken(accessToken)});
  if (socialId.is_null()) throw Refusal(kInvalidCredential, "The login has ended. Please log in again");
  return socialId;
}

std::optional<std::string> Accounts::SocialIdOfName(const std::string& name) {
  // A name that could not have been registered is treated as unknown, so logging in with it gives
  // the same refusal as a wrong password.
  if (!IsValidName(name)) return std::nullopt;
  const Json& socialId = documents_.Get({kSocialNames, ToLower(name)});
  return socialId.is_null() ? std::nullopt : std::optional(socialId.get<std::string>());
}

}  // namespace yumblet::cloud
