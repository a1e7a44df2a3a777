/*
 * Carries one ball's prize from the hole to the player's balance. GotPrize takes the machine out
 * of its idle state and starts Award, which celebrates, queues and saves the award, shows it
 * behind the door, may offer to double it, and then settles it and calls CheckPrizes. The
 * PendingChange from QueueAward runs through all of this: OfferToDouble can raise it, and Award
 * settles it once the saves have succeeded.
 */
#include "engine/audio/sound.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/core/utilities.h"
#include "game/data/prize_machine_data.h"
#include "game/economy/currency_utilities.h"
#include "game/player/save_queue.h"
#include "game/player/save_wait.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/table/prize_table.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr int kJackpotIntensity = 10;
constexpr float kDoorTravel = 2;
constexpr float kLightHoldSeconds = 2;
constexpr Color kDoubledGreen = Color::Hex(0x7cf05a);

AnyTask Save() { return SaveManager::SaveToFirebaseAllQueued({.blockInput = true}); }

// Queues all that one ball changes, so that the cloud never gets the spent battery without its prize.
PendingChange QueueAward(const CurrencyData& prize) {
  int& counter = SaveManager::playerData.prizeMachineCounter;
  // Steps wrap round: with 40 rows in the table, 39 is followed by 0, which keeps the value inside
  // ValueRange::PrizeMachineStep.
  counter = (counter + 1) % PrizeMachineData::Instance().Count();
  SaveManager::AddToSaveQueue("prizeMachineCounter", counter);
  PendingChange::QueueBalance(ItemsSubType::PrizeToken);
  return CurrencyUtilities::AddToFirebaseSaveQueue(prize, AcquisitionKind::Soft, TransactionContext::PrizeMachine);
}

bool IsWindowOpen() { return Core::Instance().windowManager->currentActiveWindow() != nullptr; }

}  // namespace

void PrizeMachineSceneController::GotPrize(int prizeIdx) {
  gameState = PrizeMachineGameState::AnimatingPrizeGot;
  StartRoutine(Award(prizeIdx));
}

Routine PrizeMachineSceneController::Award(int prizeIdx) {
  if (prizeIdx == PrizeTable::kJackpotHole) {
    co_await CelebrateJackpot();
  } else {
    Sound::Play("got_prize");
    StartRoutine(FlashLight(holes.at(prizeIdx).light));
  }

  // Asked before the icons are hidden, and kept for the offer further down, when the icon may be
  // gone.
  const bool willShowAdOffer = IsUnderAdIcon(prizeIdx);
  if (willShowAdOffer) {
    ++sessionGotIntoAdHoleCount;
    HideAllAdIcons(/*blinkFirst=*/true);
  }
  const CurrencyData prize = holes.at(prizeIdx).prize;
  // Queueing and saving follow each other with no wait between them, since the end of another save
  // would empty the queue. The save then runs while the door opens.
  const PendingChange gain = QueueAward(prize);
  const AnyTask save = Save();
  co_await ShowPrizeGot(prize);
  // A failed save holds the routine here, so the gain is not settled.
  co_await SavedBehindSpinner(save);
  if (willShowAdOffer && GameSettings::showAds) co_await OfferToDouble(prize, gain);

  Animate(prizeGotSprite->GetNode()).Scale(0, 0.3F);
  co_await Animate(prizeGotText->GetNode()).Scale(0, 0.3F);
  gain.Settle(prizeGotSprite->GetNode().WorldPosition());
  SaveManager::SaveGame();
  HidePrizeGotObjects();
  CheckPrizes(false);
}

Routine PrizeMachineSceneController::CelebrateJackpot() {
  const bool isBig = IsBigJackpotActive();
  Sound::Play(isBig ? "jackpot_longer" : "jackpot");
  for (const Hole& hole : holes) StartRoutine(FlashLight(hole.light));
  OnIntensityChange(kJackpotIntensity);
  Animate(holes[PrizeTable::kJackpotHole].prizeSprite->GetNode()).Scale(1.2F, 0.2F).SetLoops(10, LoopType::Yoyo);
  // The ten swings of 0.2 seconds fill the 2 seconds of a plain jackpot. A big one takes 3 before
  // the effects and 1 after.
  co_await Seconds(isBig ? 3 : 2);
  jackpotPS->Play();
  if (!isBig) co_return;
  bigJackpotPS->Play();
  co_await Seconds(1);
}

Routine PrizeMachineSceneController::FlashLight(Ref<SpriteRenderer> light) {
  // The exchange keeps the colour at rest, alpha included, for the tint back at the end.
  const Color atRest = std::exchange(light->color, kWhite);
  co_await Animate(light).Fade(0.4F, 0.2F).SetLoops(10, LoopType::Yoyo);
  // The hole stays lit a while, for the player to see where the ball went.
  co_await Seconds(kLightHoldSeconds);
  Animate(light).Tint(atRest, 0.2F);
}

Routine PrizeMachineSceneController::ShowPrizeGot(CurrencyData prize) {
  prizeGotSprite->sprite = prize.GetTextureName();
  prizeGotText->text = std::to_string(prize.amount);
  for (Node* node : {&prizeGotSprite->GetNode(), &prizeGotText->GetNode()}) {
    // Award shrank both to 0 after the last prize.
    node->scale = Vec2(1);
    node->SetActive(true);
  }
  co_await Animate(prizeGotDoor).MoveX(initialDoorXPos_ + kDoorTravel, 0.8F);
  co_await RealSeconds(1);
}

Routine PrizeMachineSceneController::OfferToDouble(CurrencyData prize, PendingChange gain) {
  Sound::Play("pop");
  Core::Instance().windowManager->ShowWindow("WDoublePrize", Ref(*this));
  // Waiting for the window to open first keeps the wait for its closing from passing at once.
  co_await Until(IsWindowOpen);
  co_await Until(std::not_fn(IsWindowOpen));
  // Taking the grant clears it, so it cannot double a later prize as well.
  if (!std::exchange(rewardedAdGranted, false)) co_return;

  gain.Increase(prize.amount);
  const AnyTask save = Save();
  Animate(prizeGotSprite->GetNode()).PunchScale(1.05F, 1, 10);
  prizeGotText->text = std::to_string(Utilities::SaturatingAdd(prize.amount, prize.amount));
  Animate(prizeGotText).Tint(kDoubledGreen, 0.5F).SetLoops(4, LoopType::Yoyo);
  Sound::Play("upgrade_particle");
  co_await Seconds(2);
  co_await SavedBehindSpinner(save);
}

void PrizeMachineSceneController::HidePrizeGotObjects() {
  prizeGotSprite->GetNode().SetActive(false);
  prizeGotText->GetNode().SetActive(false);
  Animate(prizeGotDoor).MoveX(initialDoorXPos_, 1);
}

}  // namespace yumblet
