#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yumblet::cloud {

// The provider of the cloud's own social accounts, under the name by which the game knows its social network.
inline constexpr std::string_view kSocialProviderId = "yumblet.facebook";

struct LinkedProvider {
  bool operator==(const LinkedProvider&) const = default;

  std::string providerId;
  // The account's id with that provider.
  std::string userId;
};

// A cloud account.
struct User {
  bool IsAnonymous() const { return providers.empty(); }
  bool operator==(const User&) const = default;

  std::string userId;
  // The name of the linked social account; empty without one.
  std::string displayName;
  std::vector<LinkedProvider> providers;
};

}  // namespace yumblet::cloud
