#pragma once

#include <optional>
#include <vector>

#include "game/garden/garden_scene_controller.h"
#include "support/game/game_driver.h"

namespace yumblet {

class ClawController;
class Monster;

// Plays catch attempts as a careful player would. It looks at the scene, and acts only through the driver's finger: it
// steers down past the ledges and over a monster, grabs, and steers up again past any spirit in reach. It does what a
// tutorial asks on the way, and makes no attempt to counter a struggle or to dodge a firefly.
class ClawBot {
 public:
  explicit ClawBot(GameDriver& game) : game_(game) {}

  // From a garden that is ready, or an attempt under way, until the state is Succeed or Failed, which it returns. It
  // goes for the monster of that slot, or else for the first that is left. An attempt that does not end fails the test.
  GardenGameState Attempt(std::optional<int> slot = {});

  // The seconds of game time that the last attempt took.
  double Seconds() const { return seconds_; }

  // Called after every move, for whoever wants to watch.
  Action onMove;

 private:
  // The open air at one height of the ravine.
  struct Gap {
    float y;
    float left;
    float right;
  };

  void Move();
  bool ObeyTutorial();
  void Sink(const ClawController& claw);
  void Rise(const ClawController& claw);
  const Monster* Quarry() const;

  void Survey();
  float ClearOfRock(float wanted, Vec2 holder, float from, float to, float gripReach) const;
  void SteerTo(const ClawController& claw, float x);
  // Holds the left (-1) or the right (1) half of the screen, or neither, for one frame.
  void Hold(int side);
  void TapButton();

  GameDriver& game_;
  std::optional<int> slot_;
  std::vector<Gap> gaps_;
  int heldSide_ = 0;
  double seconds_ = 0;
};

// Lets the careful bot play one attempt, and does something once when the lift has carried the monster above that
// height.
GardenGameState AttemptWith(GameDriver& game, float height, Action meddle);

}  // namespace yumblet
