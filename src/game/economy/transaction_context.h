#pragma once

#include "game/core/enum_names.h"

namespace yumblet {

// Why a balance changed. The names reach analytics.
enum class TransactionContext {
  Cheat,
  IAPPurchase,
  Shop,
  WatchAdFeed,
  WatchAdFreeRewards,
  WatchAdGetPrizeToken,
  FeedReward,
  PrizeMachine,
  LevelUpReward,
  MaxLvlRefund,
  RefillButton,
  ConnectFBReward,
  BuyMissingRunes,
  CatchAttempt,
  Respawn,
  Upgrade,
  LaunchBall
};
constexpr auto EnumNames(TransactionContext) {
  return Names("Cheat", "IAPPurchase", "Shop", "WatchAdFeed", "WatchAdFreeRewards", "WatchAdGetPrizeToken",
               "FeedReward", "PrizeMachine", "LevelUpReward", "MaxLvlRefund", "RefillButton", "ConnectFBReward",
               "BuyMissingRunes", "CatchAttempt", "Respawn", "Upgrade", "LaunchBall");
}

// Soft is what play earns; Premium is for the shop's prices and the store's payouts.
enum class AcquisitionKind { Soft, Premium };
constexpr auto EnumNames(AcquisitionKind) { return Names("Soft", "Premium"); }

}  // namespace yumblet
