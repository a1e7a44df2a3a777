#pragma once

#include <cstddef>

namespace yumblet::cloud {

// What one request may hold. All are well above what the game needs.
inline constexpr size_t kMaxKeyBytes = 256;
inline constexpr int kMaxDepth = 16;
inline constexpr size_t kMaxTextBytes = 2 << 20;
inline constexpr size_t kMaxUpdateBytes = 3 << 20;
inline constexpr size_t kMaxUpdateEntries = 2048;
inline constexpr size_t kMaxUpdateDocuments = 128;

// What may pile up.
inline constexpr size_t kMaxInboxEntries = 500;
inline constexpr size_t kMaxLogEntries = 500;
inline constexpr size_t kMaxListenersPerClient = 64;
// Every listener is read and spelled afresh at each change of what it hears, so a connection's share is not enough: an
// address that holds 50 connections would hold 3,200 of them. The game keeps a handful for each player, so the
// connections of an account hold together what one of them may, and an address has a few for each of its players.
inline constexpr size_t kMaxListenersPerAccount = kMaxListenersPerClient;
inline constexpr size_t kListenersPerPlayerOfAnAddress = 4;
// Every player's save wakes these, and the game itself only reads the leaderboard.
inline constexpr size_t kMaxLeaderboardListenersPerClient = 2;
inline constexpr size_t kMaxLeaderboardListenersPerAccount = 2;
inline constexpr size_t kMaxLeaderboardListenersPerAddress = 4;

}  // namespace yumblet::cloud
