#pragma once

#include "engine/scene/component.h"

namespace yumblet {

enum class PushNotificationID { None, FeedMonsters, Refill, NewMonsters, PlaceInactive, Day7, Day14, Day30 };

// Reminds an absent player of what is waiting: it schedules the whole set whenever the game is left, and cancels it
// whenever the player is back. A tapped reminder chooses the first scene of the next boot.
class PushNotificationsManager : public Component {
 public:
  void ScheduleLocalNotifications() const;
  void ClearAllLocalNotifications() const;
  // For the developer panel: one of each kind, a minute apart, whatever the player's setting.
  void ScheduleTestNotifications() const;

 private:
  void Awake() override;
};

}  // namespace yumblet
