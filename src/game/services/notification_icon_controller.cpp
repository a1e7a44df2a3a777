/*
 * Shows or hides a badge by asking NotificationsManager, and builds the three kinds of badge. With
 * a counterText the badge writes a number and hides at 0; without one it follows HasNotification.
 */
#include "game/services/notification_icon_controller.h"

#include "engine/text/text.h"
#include "game/core/core.h"
#include "platform/kit/kit.h"

namespace yumblet {

void NotificationIconController::Start() {
  // The id of the update is ignored, because one badge can depend on another's state, as
  // HomeButton does. The listener must also work while the node is hidden, since it is what shows
  // the badge again.
  Listen(Core::Instance().notificationsManager->notifUpdated, [this](NotificationID) { RefreshNotification(); });
  RefreshNotification();
}

void NotificationIconController::RefreshNotification() {
  const NotificationsManager& rules = *Core::Instance().notificationsManager;
  if (!counterText) return GetNode().SetActive(rules.HasNotification(notificationID_));
  const auto count = rules.Count(notificationID_);
  // An id without a count leaves the node as it is.
  if (!count) return;
  counterText->text = std::to_string(*count);
  GetNode().SetActive(*count > 0);
}

namespace kit {
namespace {

Piece Mark(NotificationID id, Sprite sprite, std::string text) {
  return Picture(std::move(sprite))
      .Named("Badge")
      .Anchor(kTopRight, -12, -12)
      .With({Caption(std::move(text)).FontSize(26).Shrink().Stretch({4, 2, 4, 4})})
      .Add<NotificationIconController>(id);
}

}  // namespace

Piece Badge(NotificationID id) { return Mark(id, "badge", "!"); }

Piece NewBadge(NotificationID id) { return Mark(id, "new_bg", "NEW"); }

Piece CounterBadge(NotificationID id) {
  // Reuses the caption of the plain badge, so the "!" is replaced by the number at the first
  // refresh.
  return Badge(id).Set<NotificationIconController>(
      [](NotificationIconController& icon) { icon.counterText = icon.GetNode().GetInChildren<Text>(); });
}

}  // namespace kit
}  // namespace yumblet
