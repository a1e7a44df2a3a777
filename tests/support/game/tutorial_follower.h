#pragma once

#include <optional>
#include <string_view>

#include "support/game/game_driver.h"

namespace yumblet {

// Where the tutorial's hand points on the screen, while it shows.
std::optional<Vec2> HandSpot();

// Waits for a step to show and does as it says: taps the bubble on, or taps where the hand points, until the step has
// gone. `meanwhile` is called in every frame in which there is nothing to tap, for what the player must do unaided,
// such as steering. Fails the test, and returns false, when the tutorial does not move on.
bool FollowStep(GameDriver& game, const Action& meanwhile = {});

// Waits for that tutorial to start and follows it to its end, or to the step of index `stopAt`, which it leaves
// showing.
bool FollowTutorial(GameDriver& game, std::string_view tutorialId, const Action& meanwhile = {}, int stopAt = -1);

// Does what the steering lesson asks while a step shows: holds on the half of the screen that it names, and lifts the
// finger once it names none. Meant as `meanwhile`, through std::ref.
class LessonSteering {
 public:
  explicit LessonSteering(GameDriver& game) : game_(game) {}
  void operator()();
  // Lifts the finger if it is down.
  void Lift();

 private:
  GameDriver& game_;
  // -1, 0 or 1.
  int held_ = 0;
};

}  // namespace yumblet
