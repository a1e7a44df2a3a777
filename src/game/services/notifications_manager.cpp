/*
 * Answers whether a badge is on and what number it shows, by reading cooldowns, save data, fetched
 * public data and items at the moment of the call. HasNotification leans on Count for the purely
 * counting badges and on itself for HomeButton, which combines two others. Since nothing is kept
 * here, a change becomes visible only when notifUpdated makes the icons ask again.
 */
#include "game/services/notifications_manager.h"

#include "base/build_info.h"
#include "game/core/core.h"
#include "game/economy/items_manager.h"
#include "game/economy/shop/w_shop.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/machine_utilities.h"
#include "game/home/home_scene_controller.h"
#include "game/monsters/monster_rules.h"
#include "game/player/cooldown_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/social/public_data_handler.h"

namespace yumblet {
namespace {

const PublicDataHandler& PublicData() { return *Core::Instance().firebaseManager->publicDataHandler; }

bool IsOver(CooldownID id) { return !Core::Instance().cooldownManager->IsOnCooldown(id); }

bool HasUnseenRequests() {
  const int seen = LocalSaveManager::localData.lastRequestsLen;
  const int fetched = PublicData().lastRequestsDataFetchedLen;
  if (IsDevelopmentBuild()) {
    Log::Info("has notif requests tab? lastRequestsLen: {0}, lastRequestsDataFetchedLen: {1}", seen, fetched);
  }
  // Any difference counts, not just growth: with 3 seen, both 4 and 2 fetched turn the badge on.
  // It goes off once lastRequestsLen equals the fetched length.
  return seen != fetched;
}

}  // namespace

bool NotificationsManager::HasNotification(NotificationID id) const {
  using enum NotificationID;
  switch (id) {
    case MenuButton:
    case SocialButton:
    case RequestsTab: return HasUnseenRequests();
    case UpgradesButton: return MachineUtilities::IsUpgradeAvailable();
    case GardenLogButton: return PublicData().GetGardenLogNotifCount() > 0;
    case PrizeMachineButton: return IsOver(CooldownID::PrizeTokenRefill);
    case MonstersButtonNew: return !LocalSaveManager::localData.newMonsterNotifs.empty();
    // On if either of the two is on, so a change to their conditions changes this badge too.
    // Neither of them may ask for HomeButton, or the calls would never end.
    case HomeButton: return HasNotification(FeedButton) || HasNotification(MonstersButtonNew);
    case CatchButtonNew: return !HomeSceneController::isVisiting && IsOver(CooldownID::MonsterAutoRespawn);
    case FeedButton: return IsOver(CooldownID::Feed);
    case ShopButton: return WShop::IsFreeRewardsAvailable();
    case MonstersButtonUpgrade:
    case CatchButtonMonsters:
    // Count has a case for each of these three ids. An id without one would give an empty
    // optional, which compares as less than 0 and keeps the badge off.
    case PrizeMachineButtonBatteries: return Count(id) > 0;
  }
  return false;
}

// 0 and nothing differ for the icon: 0 hides a counter, as it does for CatchButtonMonsters during
// a visit, while nothing means that the id has no number at all.
std::optional<int> NotificationsManager::Count(NotificationID id) const {
  using enum NotificationID;
  switch (id) {
    case GardenLogButton: return GardenSceneController::isVisiting ? 0 : PublicData().GetGardenLogNotifCount();
    case MonstersButtonUpgrade: return MonsterRules::GetTotalUpgradableMonsters();
    case CatchButtonMonsters: return HomeSceneController::isVisiting ? 0 : MonsterRules::GetTotalAvailableMonsters();
    case PrizeMachineButtonBatteries: return Core::Instance().itemsManager->GetAmount(ItemsSubType::PrizeToken);
    default: return std::nullopt;
  }
}

}  // namespace yumblet
