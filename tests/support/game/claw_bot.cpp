#include "support/game/claw_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/data/tutorial_data.h"
#include "game/garden/claw/claw_controller.h"
#include "game/garden/ravine/layers.h"
#include "game/monsters/monster.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/garden_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// The claw coasts for about this long, and this near is near enough.
constexpr float kCoastSeconds = 0.18F;
constexpr float kTolerance = 0.1F;
// From the holder: how far the claw reaches up and down, and sideways with its propeller and its open or closed grips.
constexpr float kTop = 0.9F;
constexpr float kBottom = 1.75F;
constexpr float kPropellerReach = 0.9F;
constexpr float kOpenReach = 1.4F;
constexpr float kClosedReach = 1.1F;
// How far ahead it looks for ledges.
constexpr float kLookAhead = 1.5F;
// Higher above its monster than this, it keeps to the middle.
constexpr float kApproach = 5;
// It touches a spirit that is this far to its side.
constexpr float kBrush = 0.7F;
// It grabs when the holder is this close above the monster's middle.
constexpr float kGrabHeight = 1.5F;

constexpr float kSurveyStep = 0.1F;
constexpr float kSurveyDepth = 30;
constexpr float kFar = 4;

float RockBeside(float y, float side) {
  const RaycastHit hit = Physics::Raycast({0, y}, {side, 0}, kFar, MaskOf(Layers::kCliff) | MaskOf(Layers::kWall));
  return hit ? hit.point.x : side * kFar;
}

// The x at which the claw brushes the next spirit above it, or its own when there is none near.
float TowardsSpirit(Vec2 holder) {
  Vec2 next(holder.x, holder.y + 3 * kLookAhead);
  for (const Node* node : World::Current().Roots()) {
    const Vec2 at = node->position;
    if (node->layer == Layers::kSpirit && at.y > holder.y && at.y < next.y) next = at;
  }
  return std::clamp(holder.x, next.x - kBrush, next.x + kBrush);
}

}  // namespace

GardenGameState ClawBot::Attempt(std::optional<int> slot) {
  slot_ = slot;
  if (gaps_.empty()) Survey();
  seconds_ = PlayOutAttempt([this] {
    Move();
    if (onMove) onMove();
  });
  Hold(0);
  return Garden().gameState;
}

void ClawBot::Move() {
  if (ObeyTutorial()) return;
  if (Garden().gameState == GardenGameState::Idle) return TapButton();
  if (Garden().gameState != GardenGameState::Started) return Hold(0);

  const ClawController& claw = *Garden().clawController;
  switch (claw.clawState) {
    case ClawState::Idle: return TapButton();
    case ClawState::Dropping: return Sink(claw);
    case ClawState::Grabbing: return Hold(0);
    case ClawState::Lifting: return Rise(claw);
  }
}

// Tells whether the tutorial took the move.
bool ClawBot::ObeyTutorial() {
  const TutorialManager& tutorial = *Core::Instance().tutorialManager;
  const TutorialDataRow* const step = tutorial.ShownStep();
  const std::string awaited = step ? step->_HideTrigger : "";
  if (awaited == "moved_left" || awaited == "moved_right") {
    Hold(awaited == "moved_left" ? -1 : 1);
  } else if (step) {
    Hold(0);
    FollowStep(game_);
  } else if (tutorial.currentTutorialId == "drone_control") {
    Hold(0);
  } else {
    return false;
  }
  return true;
}

const Monster* ClawBot::Quarry() const {
  const auto& monsters = Garden().monstersGOs;
  if (slot_) return monsters.at(*slot_) ? monsters.at(*slot_)->Get<Monster>() : nullptr;
  const auto first = std::ranges::find_if(monsters, [](Ref<Node> monster) { return monster != nullptr; });
  return first == monsters.end() ? nullptr : (*first)->Get<Monster>();
}

void ClawBot::Sink(const ClawController& claw) {
  const Monster* const quarry = claw.monsterGrabbed ? claw.monsterGrabbed.Get() : Quarry();
  if (!quarry) return TapButton();
  const Vec2 at = claw.holderRB->Position();
  const Vec2 goal = quarry->rb->Position();
  // Once a monster is in, the claw keeps its place over it, and the finger waits for it to sink deep enough: chasing
  // a monster that hops in panic sweeps it along with the arm, and off its ledge.
  if (claw.monsterGrabbed) return at.y - goal.y < kGrabHeight ? TapButton() : Hold(0);
  // The rock that the monster stands on is not in the way.
  const float lowest = std::max(at.y - kBottom - kLookAhead, goal.y);
  const float wanted = at.y - goal.y > kApproach ? 0 : goal.x;
  SteerTo(claw, ClearOfRock(wanted, at, lowest, at.y + kTop, kOpenReach));
}

void ClawBot::Rise(const ClawController& claw) {
  const Vec2 at = claw.holderRB->Position();
  SteerTo(claw, ClearOfRock(TowardsSpirit(at), at, at.y - kBottom, at.y + kTop + 2 * kLookAhead, kClosedReach));
}

void ClawBot::Survey() {
  for (float y = 0; y > -kSurveyDepth; y -= kSurveyStep) gaps_.push_back({y, RockBeside(y, -1), RockBeside(y, 1)});
}

// The nearest x to `wanted` at which the claw clears the rock between these heights.
float ClawBot::ClearOfRock(float wanted, Vec2 holder, float from, float to, float gripReach) const {
  float left = -kFar;
  float right = kFar;
  for (const Gap& gap : gaps_) {
    if (gap.y < from || gap.y > to) continue;
    const float reach = gap.y > holder.y ? kPropellerReach : gripReach;
    left = std::max(left, gap.left + reach);
    right = std::min(right, gap.right - reach);
  }
  return left < right ? std::clamp(wanted, left, right) : (left + right) / 2;
}

void ClawBot::SteerTo(const ClawController& claw, float x) {
  const float miss = x - (claw.holderRB->Position().x + claw.holderRB->Velocity().x * kCoastSeconds);
  Hold(miss > kTolerance ? 1 : miss < -kTolerance ? -1 : 0);
}

void ClawBot::Hold(int side) {
  if (side == heldSide_) return game_.Step();
  // The finger lifts before it changes sides, since sliding across would be a swipe.
  if (std::exchange(heldSide_, 0) != 0) return game_.Release();
  heldSide_ = side;
  game_.Press(SteeringHalf(side));
}

void ClawBot::TapButton() {
  if (heldSide_ != 0 || !game_.CanTap(kClawButton)) return Hold(0);
  game_.Tap(kClawButton);
}

GardenGameState AttemptWith(GameDriver& game, float height, Action meddle) {
  ClawBot bot(game);
  bot.onMove = [&] {
    const ClawController* const claw = Garden().clawController.Get();
    const bool isDue = claw && claw->clawState == ClawState::Lifting && claw->monsterGrabbed &&
                       claw->monsterGrabbed->rb->Position().y > height;
    if (isDue && meddle) std::exchange(meddle, {})();
  };
  return bot.Attempt();
}

}  // namespace yumblet
