/*
 * Gives the economy tests a common customer, short ways to the managers and helpers that carry a
 * change through to the cloud. A typical test boots a game with Customer, makes a Gain or Cost,
 * calls Save and then settles the change.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/economy/pending_change.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/ui/window_manager.h"
#include "support/game/economy_steps.h"
#include "support/game/playthrough.h"

namespace yumblet {

using cloud::Calls;
using cloud::Fault;
using cloud::RequestKind;
using testing::HasSubstr;

inline PlayerData& Player() { return SaveManager::playerData; }
inline ItemsManager& Items() { return *Core::Instance().itemsManager; }
// Looked up at each call, because a restart replaces the window manager and a kept reference would
// outlive it.
inline WindowManager& Windows() { return *Core::Instance().windowManager; }

// A veteran with round balances, too junior for free rewards.
inline PlayerData Customer(int level = 8) {
  PlayerData player = VeteranPlayer();
  player.playerLevel = level;
  player.experience = 0;
  player.gold = 1000;
  player.diamonds = 100;
  player.prizeTokens = player.catchTokens = player.helpTokens = 12;
  player.superClaws = player.ultraClaws = player.masterClaws = 0;
  player.shards = {10, 10, 10, 10, 10};
  player.activePowderCount = 0;
  return player;
}

// Only makes the change; the caller saves it and then calls Settle.
inline PendingChange Gain(ItemsSubType subType, int amount) {
  return PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::FeedReward, subType, amount);
}

inline PendingChange Cost(ItemsSubType subType, int amount) {
  return PendingChange::Cost(AcquisitionKind::Soft, TransactionContext::Upgrade, subType, amount);
}

// Saves what is queued, and waits for the cloud.
inline void Save(GameDriver& game, SaveOptions options = {}) {
  // The save advances only while frames run, so the game is driven until the task is done.
  const AnyTask save = SaveManager::SaveToFirebaseAllQueued(std::move(options));
  EXPECT_TRUE(game.RunUntil([&] { return save.IsDone(); }));
}

// Answers the "Connection Error" popup once the cloud works again.
inline bool Retry(GameDriver& game) {
  EXPECT_TRUE(game.RunUntil([&] { return game.IsTextShowing("Connection Error"); }));
  // The fault must go before the tap, or the new attempt would meet it again.
  game.faults.Clear();
  return game.Tap("Popup Button") && game.Boot();
}

}  // namespace yumblet
