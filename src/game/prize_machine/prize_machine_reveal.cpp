/*
 * Decides whether the five holes get new prizes, shows them, and then hands over to LoadBall. A
 * draw puts its prize texts into the player data, queues them for the save, and runs a routine
 * that spins the reels while that save is under way. The holes stop one by one, each reading its
 * own text from the player data. Without a draw, the stored prizes are shown at once or left as
 * they stand.
 */
#include <fmt/ranges.h>

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/currency_utilities.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/prize_machine/prize_rules.h"

namespace yumblet {
namespace {

using SaveManager::playerData;

// The jackpot comes last.
constexpr std::array kGenerateOrder{3, 1, 0, 4, 2};
// Five ticks of 0.1 seconds spin for about half a second before each stop, so five holes take
// about 2.5 seconds if the save is quick.
constexpr int kTicksPerHole = 5;
// A picture this far above or below its window is out of sight.
constexpr float kSlideDistance = 1.4F;
constexpr float kSlideSeconds = 0.2F;

Routine Tick() {
  co_await Seconds(0.1F);
  Sound::Play("random");
}

// After a failure this goes on for ever, under the popup whose button starts the game afresh.
Routine TickUntilSaved(AnyTask save) {
  if (save.Succeeded()) co_return;
  // Comes after the early return, so a save that finished during the ticks shows no spinner.
  const Hold spinner = Core::Instance().firebaseManager->AddSpinnerStack();
  while (!save.Succeeded()) co_await Tick();
}

}  // namespace

void PrizeMachineSceneController::CheckPrizes(bool initialize) {
  if (IsDevelopmentBuild()) Log::Info("Prize Counter: {0}", playerData.prizeMachineCounter);
  // Reveal fills the holes and loads the ball itself, so neither step below may run as well.
  if (PrizeRules::IsDrawDue()) return GeneratePrizes();
  if (initialize) {
    for (const int prizeIdx : kGenerateOrder) DisplayPrize(prizeIdx);
  }
  LoadBall();
}

void PrizeMachineSceneController::GeneratePrizes() {
  gameState = PrizeMachineGameState::GeneratingPrizes;
  OnIntensityChange(0);
  HideAllAdIcons();
  if (IsDevelopmentBuild()) Log::Info("PRIZES BUNDLE: {}", fmt::join(PrizeRules::CurrentStep()._Prizes, ","));
  playerData.prizeMachinePrizes = PrizeRules::DrawPrizes();
  // Notes which counter these prizes belong to. Without it, a step with _ForceUpdate would draw
  // again at each check.
  playerData.prizeMachinePrizesId = playerData.prizeMachineCounter;
  SaveManager::AddToSaveQueue("prizeMachinePrizes", playerData.prizeMachinePrizes);
  SaveManager::AddToSaveQueue("prizeMachinePrizesId", playerData.prizeMachinePrizesId);
  StartRoutine(Reveal(SaveManager::SaveToFirebaseAllQueued({.autoSaveLocal = true, .blockInput = true})));
}

Routine PrizeMachineSceneController::Reveal(AnyTask save) {
  for (const Hole& hole : holes) SpinReel(hole);
  for (const int prizeIdx : kGenerateOrder) {
    for (int tick = 0; tick < kTicksPerHole; ++tick) co_await Tick();
    // Only the last hole waits for the save. The others stop on time, and no ball is loaded until
    // the new prizes have been saved.
    if (prizeIdx == kGenerateOrder.back()) co_await TickUntilSaved(save);
    DisplayPrize(prizeIdx);
    Sound::Play("prize_randomed");
  }
  LoadBall();
}

// The picture slides down out of its window while the strips of the reel fade in over it.
void PrizeMachineSceneController::SpinReel(const Hole& hole) {
  hole.prizeAnim->SetActive(true);
  Animate(hole.prizeSprite->GetNode()).LocalMoveY(-kSlideDistance, kSlideSeconds);
  FadeReel(hole, 0, 1);
  hole.prizeText->text = "---";
}

void PrizeMachineSceneController::DisplayPrize(int prizeIdx) {
  Hole& hole = holes.at(prizeIdx);
  hole.prize = CurrencyUtilities::ParseSingle(playerData.prizeMachinePrizes.at(prizeIdx));
  hole.prizeSprite->sprite = hole.prize.GetTextureName();
  hole.prizeText->text = std::to_string(hole.prize.amount);
  Node& picture = hole.prizeSprite->GetNode();
  // Starts above the window, wherever the old picture went, so that the new one drops in from the
  // top.
  picture.position.y = kSlideDistance;
  // The reel stays active for the whole slide, which lasts as long as its fade-out. Switching it
  // off sooner would cut the fade short.
  Animate(picture).LocalMoveY(0, kSlideSeconds).SetEase(Ease::OutBack).OnComplete([reel = hole.prizeAnim] {
    reel->SetActive(false);
  });
  FadeReel(hole, 1, 0);
}

void PrizeMachineSceneController::FadeReel(const Hole& hole, float from, float to) {
  for (SpriteRenderer* strip : hole.prizeAnim->GetAllInChildren<SpriteRenderer>()) {
    // Set outright, so that the fade starts from the given value whatever an earlier one left
    // behind.
    strip->color.a = from;
    Animate(*strip).Fade(to, kSlideSeconds);
  }
}

}  // namespace yumblet
