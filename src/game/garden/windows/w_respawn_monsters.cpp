/*
 * Asks whether to respawn the garden's monsters, and reports a yes through the OnConfirm action
 * that came with the data. The window charges nothing itself; it shows the price and hands the
 * action on when it closes. A tutorial can block the "no" answer through closableByPressingBack,
 * and hears about the opening and the confirmation.
 */
#include "game/garden/windows/w_respawn_monsters.h"

#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/player/cooldown_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace yumblet {

void WRespawnMonsters::Awake() {
  Listen(Core::Instance().tutorialManager->OnTutorialAction, [this](const std::string& action) {
    // Nothing in this class sets the flag back to true, so "no" stays blocked once this has
    // arrived.
    if (action == "disable_close_window") Controller().closableByPressingBack = false;
  });
}

void WRespawnMonsters::InitWithData(const std::any& data) {
  data_ = std::any_cast<WRespawnMonstersData>(data);
  // The free offer returns early, so respawnPrice and anyMonsters do not affect its texts. The
  // flag is just read here.
  if (!TutorialManager::isFirstRespawnPressed) {
    priceText->text = "FREE";
    descText->text = "There are no monsters left\n\nDo you want to respawn all monsters for <color=red>FREE</color>?";
    return;
  }
  priceText->text = std::to_string(data_.respawnPrice);
  descText->text = data_.anyMonsters ? "There are still some monsters left!\n\n" : "There are no monsters left\n\n";
  // The cooldown is formatted once, so the waiting time in the message does not count down while
  // the window is open.
  descText->text += fmt::format(
      "Do you want to respawn all monsters for <color=red>{0} gems</color>?\n\n"
      "Or you can wait <#009100>{1}</color> for new monsters to appear automatically.",
      data_.respawnPrice, Core::Instance().cooldownManager->GetCooldownString(CooldownID::MonsterAutoRespawn));
}

void WRespawnMonsters::OnWindowOpened() { Core::Instance().tutorialManager->TriggerTutorial("window_opened"); }

void WRespawnMonsters::OnButtonClick(std::string_view btnName) {
  if (btnName == "respawn") {
    Controller().CloseWindow(/*useAnim=*/true, /*destroyOnClose=*/true, data_.OnConfirm);
    Core::Instance().tutorialManager->TriggerTutorial("button_clicked");
  } else if (btnName == "no" && Controller().closableByPressingBack) {
    Controller().CloseWindow();
  }
}

}  // namespace yumblet
