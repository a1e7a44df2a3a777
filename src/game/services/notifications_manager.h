#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace yumblet {

// The badges: small marks and counters that tell the player that something is waiting.
enum class NotificationID {
  MenuButton,
  SocialButton,
  RequestsTab,
  UpgradesButton,
  GardenLogButton,
  PrizeMachineButton,
  MonstersButtonNew,
  MonstersButtonUpgrade,
  HomeButton,
  CatchButtonNew,
  CatchButtonMonsters,
  FeedButton,
  PrizeMachineButtonBatteries,
  ShopButton,
};

// Works each badge out from the state that it points to. No badge is stored.
class NotificationsManager : public Component {
 public:
  bool HasNotification(NotificationID id) const;
  // What a counting badge shows; it is hidden at 0. The other badges have no count.
  std::optional<int> Count(NotificationID id) const;

  // Makes every badge ask again. Call it after changing what one of them reads.
  void UpdateNotification(NotificationID id) const { notifUpdated(id); }

  Event<NotificationID> notifUpdated;
};

}  // namespace yumblet
