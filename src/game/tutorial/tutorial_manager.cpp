/*
 * Steps through the rows of one tutorial. ShowTutorial selects them, and AdvanceTutorial waits for
 * the guide, hides the step on screen and shows the next one if its appear trigger matches. Taps
 * and TriggerTutorial drive it from there. The index moves only when a step is shown, so a hidden
 * step stays current until its successor's trigger arrives.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/input/touch.h"
#include "game/core/core.h"
#include "game/data/tutorial_data.h"
#include "game/garden/alien/alien_controller.h"
#include "game/services/analytics_manager.h"
#include "game/tutorial/gameplay_flow_controller.h"

namespace yumblet {
namespace {

constexpr std::string_view kIntro = "intro";
constexpr std::string_view kTapped = "tapped";

const AnalyticsManager& Analytics() { return *Core::Instance().analyticsManager; }

// Takes the first unbroken run of matching rows, so a tutorial's rows must stand together: of a,
// b, b, a the id "a" gets one row. An unknown id gives an empty span. The span views the table and
// owns nothing.
std::span<const TutorialDataRow> StepsOf(std::string_view tutorialId) {
  const auto& rows = TutorialData::Instance().Rows;
  const auto belongs = [tutorialId](const TutorialDataRow& row) { return row._Tutorial == tutorialId; };
  const auto first = std::ranges::find_if(rows, belongs);
  return {first, std::find_if_not(first, rows.end(), belongs)};
}

}  // namespace

void TutorialManager::Awake() {
  ListenWhileRunning(Touch::OnFingerTap, [this](const Finger&) { OnFingerTap(); });
}

Routine TutorialManager::ShowTutorial(std::string tutorialId) {
  if (tutorialId != kIntro) Analytics().TutorialStart(tutorialId);
  currentTutorialIdx = -1;
  currentTutorialId = tutorialId;
  currentTutorialData_ = StepsOf(tutorialId);
  co_await AdvanceTutorial("");
}

Routine TutorialManager::WaitForGuide() {
  const Hold block = Core::Instance().blockInput.Take();
  // A scene change may take the guide away during the wait, so each try asks for it again.
  co_await Until([this] {
    InitResources();
    return alienController && !Core::Instance().isLoadingScene;
  });
}

Routine TutorialManager::AdvanceTutorial(std::string trigger) {
  blockFingerTap = true;
  co_await WaitForGuide();
  blockFingerTap = false;
  if (alienController->GetNode().IsActive()) HideTutorial();
  // Hiding the last step has just ended the tutorial and emptied the id, so this check must come
  // after it.
  if (currentTutorialId.empty()) co_return;

  const TutorialDataRow* const next = StepAt(currentTutorialIdx + 1);
  if (next) ReportStep(currentTutorialIdx + 1);
  // This may hide a second time, but the hide action is not announced again because its flag is
  // already spent.
  if (!next || next->_AppearTrigger != trigger) co_return HideTutorial();
  ++currentTutorialIdx;
  ShowStep(*next);
}

// Index 0 goes unreported, since ShowTutorial has sent the start. The intro reports nothing but
// its index 1.
void TutorialManager::ReportStep(int index) const {
  if (currentTutorialId != kIntro) {
    if (index > 0) Analytics().TutorialStep(currentTutorialId, index);
  } else if (index == 1) {
    Analytics().FirstInteraction();
  }
}

void TutorialManager::ShowStep(const TutorialDataRow& step) {
  // Set before the appear action is announced, so a listener that asks ShownStep gets this step.
  willTriggerHideAction_ = true;
  BringGuideIn(step);
  waitForTapToContinue_ = step._HideTrigger == kTapped;
  if (waitForTapToContinue_) tapBlock_ = Core::Instance().blockInput.Take();
  infoText->SetActive(waitForTapToContinue_);
  if (!step._AppearAction.empty()) OnTutorialAction(step._AppearAction);
  if (!step._HandAnim.empty()) ShowHand(step._HandAt, step._HandAnim);
  alienController->PlayTalkAnim();
}

void TutorialManager::HideTutorial() {
  if (!alienController) return;
  EndTapWait();
  const TutorialDataRow* const step = StepAt(currentTutorialIdx);
  // Cleared before the announcement, so a listener that hides the tutorial again cannot set the
  // action off twice.
  const bool isUnannounced = std::exchange(willTriggerHideAction_, false);
  if (step && isUnannounced && !step->_HideAction.empty()) OnTutorialAction(step->_HideAction);
  SendGuideAway();
  HideHand();
  if (!StepAt(currentTutorialIdx + 1)) EndTutorial();
}

void TutorialManager::EndTutorial(bool sendAnalytics) {
  // The id is emptied first, so a second call reports no second completion.
  const std::string ended = std::exchange(currentTutorialId, {});
  if (sendAnalytics && !ended.empty() && ended != kIntro) Analytics().TutorialComplete(ended);
  EndTapWait();
}

void TutorialManager::TriggerTutorial(std::string_view trigger) {
  // Below zero no step has been shown, and StepAt would give the null that is dereferenced further
  // down.
  if (currentTutorialId.empty() || currentTutorialIdx < 0) return;
  const TutorialDataRow* const next = StepAt(currentTutorialIdx + 1);
  // The next step's appear trigger goes first, as advancing also hides the current step.
  if (next && next->_AppearTrigger == trigger) {
    StartRoutine(AdvanceTutorial(std::string(trigger)));
  } else if (StepAt(currentTutorialIdx)->_HideTrigger == trigger) {
    HideTutorial();
  }
}

void TutorialManager::OnFingerTap() {
  if (blockFingerTap || bubbleTween_.IsPending() || !waitForTapToContinue_) return;
  Sound::Play("pop");
  // Ends the wait at once, so a second tap cannot start another advance.
  EndTapWait();
  StartRoutine(AdvanceTutorial(""));
}

void TutorialManager::EndTapWait() {
  waitForTapToContinue_ = false;
  tapBlock_.End();
}

// Gives null for -1 and for one past the end, so callers may ask for a neighbour without checking
// the range.
const TutorialDataRow* TutorialManager::StepAt(int index) const {
  return index >= 0 && index < std::ssize(currentTutorialData_) ? &currentTutorialData_[index] : nullptr;
}

const TutorialDataRow* TutorialManager::ShownStep() const {
  // The index still points at a step after it is hidden, so the flag has to tell the two states
  // apart.
  return willTriggerHideAction_ && !currentTutorialId.empty() ? StepAt(currentTutorialIdx) : nullptr;
}

void TutorialManager::ShowGameplayFlow(Action onDismiss) {
  InstantiateAsync("gameplay_flow", Core::Instance().topLayerCanvas->Parent(),
                   [onDismiss](Node& picture) { picture.Get<GameplayFlowController>()->onDismiss = onDismiss; });
}

}  // namespace yumblet
