#pragma once

// The collections of the cloud.
namespace yumblet::cloud {

// The top nodes of the database. The newest version is a document by itself, whose id is empty.
inline constexpr char kNewestVersion[] = "_newest_version_android";
inline constexpr char kPlayers[] = "players";
inline constexpr char kPlayerPrivate[] = "player_private";
inline constexpr char kPlayerPublicRead[] = "player_public_read";
inline constexpr char kPlayerPublicWrite[] = "player_public_write";
inline constexpr char kSocialIds[] = "fb_ids";
inline constexpr char kPurchases[] = "purchases";
inline constexpr char kPlayerDebug[] = "player_debug";

// The two children of a player's public-write node.
inline constexpr char kGardenLog[] = "gardenLog";
inline constexpr char kInbox[] = "neighborRequest";

// The cloud's own records. A dot is in no key, so no path leads to them.
inline constexpr char kAccounts[] = ".accounts";               // user id: {created, socialId?, name?}
inline constexpr char kDeviceTokens[] = ".device_tokens";      // hash of a token: user id
inline constexpr char kSocialAccounts[] = ".social_accounts";  // social id: {name, number, passwordHash, userId?}
inline constexpr char kSocialNames[] = ".social_names";        // name in lower case: social id
inline constexpr char kAccessTokens[] = ".access_tokens";      // hash of a token: social id
inline constexpr char kWriteOrders[] = ".write_orders";        // hash of a device's token: [[run, last, applied]]

// The children by which the players and the social accounts are ranked.
inline constexpr char kPlayerRank[] = "totalExp";
inline constexpr char kSocialAccountRank[] = "number";

}  // namespace yumblet::cloud
