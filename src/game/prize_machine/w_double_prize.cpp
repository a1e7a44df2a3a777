/*
 * Runs the offer from opening to closing. InitWithData fills the window and starts a countdown
 * that closes it, unless "watch" stops the countdown first. The reward only sets a flag on the
 * scene's controller.
 */
#include "game/prize_machine/w_double_prize.h"

#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace yumblet {
namespace {

constexpr const char* kPlacement = "doublePrizeMachine";

}  // namespace

void WDoublePrize::InitWithData(const std::any& data) {
  // Throws std::bad_any_cast unless the record holds exactly this Ref type.
  cont_ = std::any_cast<Ref<PrizeMachineSceneController>>(data);
  descText->text = "Watch a short ad to double your prize!\n\nOffer ends in:";
  prizeImg->sprite = cont_->prizeGotSprite->sprite;
  countdown_ = StartRoutine(CountDown());
  Core::Instance().analyticsManager->AdOffer(kPlacement);
}

Routine WDoublePrize::CountDown() {
  for (float left = OFFER_COUNTDOWN; left > 0; co_await NextFrame()) {
    // Clamped so that the last frame shows 0. With 3.2 seconds left, the fill is 0.8 and the text
    // 4.
    left = std::max(left - Time::Delta(), 0.F);
    countdownImg->fillAmount = left / OFFER_COUNTDOWN;
    countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
  }
  Controller().CloseWindow();
}

void WDoublePrize::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "watch") return;
  // Stopped first, or the window would close while the video plays.
  countdown_.Stop();
  Core::Instance().adsManager->ShowRewardedAd(WhileAlive([this] { OnEarnedReward(); }), kPlacement);
}

void WDoublePrize::OnEarnedReward() {
  cont_->rewardedAdGranted = true;
  watchButton->SetActive(false);
  Controller().CloseWindow();
}

}  // namespace yumblet
