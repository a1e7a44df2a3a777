/*
 * Runs the experience bar, whose fill is the source of the number shown. UpdateValue starts a
 * count, and its end leads to OnCompleteUpdateValue, which either finishes or performs the
 * level-up. After a level-up Update tries UpdateValue each frame until the window has gone, so a
 * gain that spans several levels is counted one level at a time.
 */
#include "game/economy/experience_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/experience_manager.h"

namespace yumblet {
namespace {

constexpr float kSecondsForFullBar = 3;

ExperienceManager& Manager() { return *Core::Instance().experienceManager; }

float ShareOfLevel(int experience) {
  // Capped at a full bar: 750 of 500 gives 1, not 1.5.
  return std::min(static_cast<float>(experience) / static_cast<float>(Manager().GetExpNeeded()), 1.F);
}

}  // namespace

void ExperiencePanelController::Awake() {
  CurrencyPanelController::Awake();
  const auto jump = [this](auto...) {
    if (!IsAnimatingValue()) UpdateValueToActualTotalValue();
  };
  Listen(Manager().OnValueUpdated, jump);
  Listen(Manager().LevelReached, jump);
}

void ExperiencePanelController::Start() {
  Manager().RegisterPanel(*this);
  ShowLevel();
  // A running count is left alone, since it calls OnCompleteUpdateValue at its own end.
  if (IsAnimatingValue()) return;
  // A threshold that was reached while no bar was on screen has its level-up now.
  UpdateValueToActualTotalValue();
  OnCompleteUpdateValue();
}

void ExperiencePanelController::Update() {
  if (isWaitingForWindow_) UpdateValue();
}

int ExperiencePanelController::GetTotalValue() const { return Manager().GetAmount(); }

void ExperiencePanelController::UpdateValue() {
  isWaitingForWindow_ = Manager().IsWLevelUpActive();
  if (isWaitingForWindow_) return;
  Stop(kCount);
  // Stops at the threshold: with 750 of 500 the bar counts to 500, and the remaining 250 follow
  // after the level-up.
  const int target = std::min(GetTotalValue(), Manager().GetExpNeeded());
  // With nothing left to count there is no tween, so completion is called directly.
  if (valueDisplayed_ >= target) {
    ShowFill(ShareOfLevel(target));
    return OnCompleteUpdateValue();
  }
  // The time grows with the distance: 100 of 500 is a fifth of the bar and takes 0.6 seconds.
  const float seconds = ShareOfLevel(target - valueDisplayed_) * kSecondsForFullBar;
  const auto show = [this](float fill) { ShowFill(fill); };
  Tween& count = Animate(*this).Value(fillBar->fillAmount, ShareOfLevel(target), seconds, show).SetEase(Ease::OutSine);
  count.Named(kCount).OnComplete([this] { OnCompleteUpdateValue(); });
}

void ExperiencePanelController::UpdateValueToActualTotalValue() {
  ShowFill(ShareOfLevel(GetTotalValue()));
  ShowLevel();
}

void ExperiencePanelController::OnUpdateValue() {
  if (Manager().IsMaxLevel()) {
    fillBar->fillAmount = 1;
    text->text = "Max Level";
    return;
  }
  const int expNeeded = Manager().GetExpNeeded();
  // Worked back from the fill: 0.25 of 500 shows 125. UpdateValue later measures its distance from
  // this number.
  valueDisplayed_ = static_cast<int>(std::lround(fillBar->fillAmount * static_cast<float>(expNeeded)));
  text->text = fmt::format("{} / {}", valueDisplayed_, expNeeded);
}

void ExperiencePanelController::OnCompleteUpdateValue() {
  // Without a due level-up the base class ends the count in the usual way.
  if (!Manager().IsLevelUpDue()) return CurrencyPanelController::OnCompleteUpdateValue();
  // More may have been gained during the count, and another bar may have begun a level-up.
  if (valueDisplayed_ < Manager().GetExpNeeded() || Manager().IsWLevelUpActive()) {
    isWaitingForWindow_ = true;
    return;
  }
  Manager().LevelUp();
  ShowLevel();
  // Emptied after LevelUp, so the text already uses the new threshold and the surplus is counted
  // up from zero.
  ShowFill(0);
  isWaitingForWindow_ = true;
}

void ExperiencePanelController::ShowTooltip() { Manager().ShowTooltip(GetNode()); }

void ExperiencePanelController::ShowLevel() { levelText->text = std::to_string(Manager().GetLevel()); }

void ExperiencePanelController::ShowFill(float fill) {
  fillBar->fillAmount = fill;
  OnUpdateValue();
}

}  // namespace yumblet
