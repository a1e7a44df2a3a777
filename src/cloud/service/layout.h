#pragma once

#include "cloud/layout.h"

// The cloud's own records, beside the collections that the game sees.
namespace yumblet::cloud {

// A dot is in no key, so no path leads to them.
inline constexpr char kAccounts[] = ".accounts";               // user id: {created, socialId?, name?}
inline constexpr char kDeviceTokens[] = ".device_tokens";      // hash of a token: user id
inline constexpr char kSocialAccounts[] = ".social_accounts";  // social id: {name, number, passwordHash, userId?}
inline constexpr char kSocialNames[] = ".social_names";        // name in lower case: social id
inline constexpr char kAccessTokens[] = ".access_tokens";      // hash of a token: social id
inline constexpr char kWriteOrders[] = ".write_orders";        // hash of a device's token: [[run, last, applied]]

// The child by which the social accounts are ranked.
inline constexpr char kSocialAccountRank[] = "number";

}  // namespace yumblet::cloud
