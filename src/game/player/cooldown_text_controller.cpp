/*
 * Refreshes a countdown text, with Refresh choosing between a placeholder, the time to midnight,
 * the time left and the finished state. Showing a text also activates the node.
 */
#include "game/player/cooldown_text_controller.h"

#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/player/cooldown_manager.h"

namespace yumblet {

void CooldownTextController::Start() {
  Refresh();
  InvokeRepeating("Refresh", Seconds(1), 1, [this] { Refresh(); });
}

void CooldownTextController::Refresh() {
  const Core& core = Core::Instance();
  bool isComplete = false;
  // Checked first, so no countdown is shown and no completion is raised before the server's time
  // is known.
  if (!core.timeManager->IsServerTimeAvailable()) {
    Show("--:--");
  } else if (isDaily) {
    ShowTimeToMidnight();
  } else if (core.cooldownManager->IsOnCooldown(id)) {
    Show(core.cooldownManager->GetCooldownString(id));
  } else {
    ShowComplete();
    isComplete = true;
  }
  if (connectedObj) connectedObj->SetActive(isComplete);
}

void CooldownTextController::ShowTimeToMidnight() {
  const TimeSpan timeOfDay = Core::Instance().timeManager->serverTime.TimeOfDay();
  Show(CooldownManager::GetCooldownString(std::chrono::days(1) - timeOfDay));
  // The first second of a day stands for the moment midnight passed.
  if (timeOfDay < std::chrono::seconds(1)) onCdComplete();
}

void CooldownTextController::ShowComplete() {
  // A node hidden for want of a text stops here, so its event is not raised again until Show
  // reactivates it. With a text the node stays active and the event repeats at every refresh, so
  // listeners must cope with repeats.
  if (!GetNode().IsActive()) return;
  if (cooldownCompleteText.empty()) {
    GetNode().SetActive(false);
  } else {
    Show(cooldownCompleteText);
  }
  onCdComplete();
}

void CooldownTextController::Show(std::string text) const {
  GetNode().SetActive(true);
  GetNode().Get<Text>()->text = std::move(text);
}

}  // namespace yumblet
