/*
 * Follows the game's tutorials as a player would, by looking at the step that shows and tapping
 * where it asks. FollowTutorial waits for a tutorial to start, then alternates between AwaitStep
 * and FollowStep until it ends or reaches the wanted step. Both wait through PlayUntil, which acts
 * once and then steps the game by one frame. LessonSteering is the action to pass along when a
 * step wants a held finger instead of a tap.
 */
#include "support/game/tutorial_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/data/tutorial_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/garden_steps.h"

namespace yumblet {
namespace {

// Counts for each wait anew, not for a whole tutorial, and in unscaled time.
constexpr double kPatienceSeconds = 60;
// A player takes this long to see a step, and again before trying once more.
constexpr double kGlanceSeconds = 0.9;

const TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

double Now() { return Time::Now(TimeBase::Unscaled); }

bool Fail(std::string_view problem) {
  ADD_FAILURE() << fmt::format("{}. Tutorial: \"{}\", step: {}, shown: {}, hand: {}, input blocks: {}", problem,
                               Tutorial().currentTutorialId, Tutorial().currentTutorialIdx,
                               Tutorial().ShownStep() != nullptr, HandSpot().has_value(),
                               Core::Instance().blockInput.Count());
  return false;
}

bool PlayUntil(GameDriver& game, const Action& play, const std::function<bool()>& isDone) {
  // The condition is checked before each action, so nothing more is played once it holds.
  for (const double limit = Now() + kPatienceSeconds; !isDone(); game.Step()) {
    if (Now() > limit) return false;
    if (play) play();
  }
  return true;
}

// Also true when the tutorial ends first.
bool AwaitStep(GameDriver& game, const Action& meanwhile) {
  // A copy, as the manager's own id changes when the tutorial ends, and that change is what the
  // condition looks for.
  const std::string id = Tutorial().currentTutorialId;
  return PlayUntil(game, meanwhile, [&] { return Tutorial().ShownStep() || Tutorial().currentTutorialId != id; }) ||
         Fail("No step appeared");
}

}  // namespace

std::optional<Vec2> HandSpot() {
  const Ref<Node> hand = Tutorial().hand;
  return hand && hand->IsActiveInHierarchy() ? std::optional(hand->WorldPosition()) : std::nullopt;
}

bool FollowStep(GameDriver& game, const Action& meanwhile) {
  if (!AwaitStep(game, meanwhile)) return false;
  const TutorialDataRow* const step = Tutorial().ShownStep();
  // The tutorial ended before another step showed, which leaves nothing to follow and is no
  // failure.
  if (!step) return true;

  const bool waitsForTap = step->_HideTrigger == "tapped";
  // The first tap waits a glance as well: a step seen at 10.0 is tapped at about 10.9 and, if it
  // still shows, again at about 11.8.
  double nextTap = Now() + kGlanceSeconds;
  const Action play = [&] {
    if (!waitsForTap && step->_HandAt.empty()) return meanwhile ? meanwhile() : void();
    const auto spot = waitsForTap ? Tutorial().tutorialBubble->WorldPosition() : HandSpot();
    if (!spot || Now() < nextTap) return;
    game.TapAt(*spot);
    nextTap = Now() + kGlanceSeconds;
  };
  // Steps are told apart by the address of their row, so the wait ends when another step shows or
  // none does.
  return PlayUntil(game, play, [step] { return Tutorial().ShownStep() != step; }) || Fail("The step did not end");
}

bool FollowTutorial(GameDriver& game, std::string_view tutorialId, const Action& meanwhile, int stopAt) {
  const auto isRunning = [tutorialId] { return Tutorial().currentTutorialId == tutorialId; };
  if (!game.RunUntil(isRunning)) return Fail(fmt::format("\"{}\" did not start", tutorialId));
  while (isRunning()) {
    if (!AwaitStep(game, meanwhile)) return false;
    // The wait above also succeeds when the tutorial ends, so this is asked again before a step is
    // followed. The default stopAt of -1 is meant to match no index.
    if (!isRunning() || Tutorial().currentTutorialIdx == stopAt) break;
    if (!FollowStep(game, meanwhile)) return false;
  }
  return true;
}

void LessonSteering::operator()() {
  const TutorialDataRow* const step = Tutorial().ShownStep();
  const std::string awaited = step ? step->_HideTrigger : "";
  const int side = awaited == "moved_left" ? -1 : awaited == "moved_right" ? 1 : 0;
  // This is called in frame after frame, so an unchanged side must not press again. From -1 to 1
  // the finger is lifted first and then pressed on the other half; with no step the side is 0 and
  // it is only lifted.
  if (side == held_) return;
  Lift();
  held_ = side;
  if (side != 0) game_.Press(SteeringHalf(side));
}

void LessonSteering::Lift() {
  // held_ is cleared as it is read, so a second call releases nothing.
  if (std::exchange(held_, 0) != 0) game_.Release();
}

}  // namespace yumblet
