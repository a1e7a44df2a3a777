#pragma once

#include <cstddef>

// Where the game's data lie in the cloud, and the sizes that the game and the cloud's rules must agree on. The game
// reads and writes by these names, and the cloud judges by them.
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

// An entry of a garden log is keyed by this letter and the catch's time in ticks, and holds these four children.
inline constexpr char kLogKeyLetter = 'L';
inline constexpr char kCatcher[] = "rodozaz";
inline constexpr char kClaimed[] = "claimed";
inline constexpr char kMonsterId[] = "monsterId";
inline constexpr char kSlotId[] = "slotId";

// What a sender may leave in another player's inbox: a request to become neighbours, the news of having made the
// receiver a neighbour, or of having dropped the receiver.
inline constexpr char kInboxPending[] = "pending";
inline constexpr char kInboxAdd[] = "add";
inline constexpr char kInboxRemove[] = "remove";

// The child by which the players are ranked, and how many of the highest the leaderboard shows.
inline constexpr char kPlayerRank[] = "totalExp";
inline constexpr size_t kLeaderboardSize = 50;

// A garden's log is full at this many entries: a catch in a full log deletes the oldest, and only then may a visitor
// delete anything.
inline constexpr size_t kGardenLogSize = 25;

}  // namespace yumblet::cloud
