#pragma once

#include "game/services/notifications_manager.h"
#include "platform/kit/piece.h"

namespace yumblet {

class Text;

// Shows its node while its badge is on. It asks when it starts and at every update of any badge, never on a timer.
class NotificationIconController : public Component {
 public:
  explicit NotificationIconController(NotificationID id) : notificationID_(id) {}

  void RefreshNotification();

  // Set for a badge that shows a number instead of a plain mark.
  Ref<Text> counterText;

 private:
  void Start() override;

  NotificationID notificationID_;
};

// These sit on the top right corner of their parent, unless anchored anew. They are named "Badge".
namespace kit {

Piece Badge(NotificationID id);
Piece NewBadge(NotificationID id);
Piece CounterBadge(NotificationID id);

}  // namespace kit
}  // namespace yumblet
