#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/random.h"
#include "engine/geometry.h"
#include "game/garden/garden_scene_controller.h"
#include "support/game/game_driver.h"

namespace yumblet {

class SpriteRenderer;

// Plays catch attempts as a person does, by touches alone, knowing only what the screen shows: where the claw's, the
// monster's and the rocks' pictures are drawn, and whether the catch button is there to press. It takes in the picture
// a human's reaction time late, judges the middle of the monster by eye, learns no more of the claw's coasting than a
// person does, and presses to close when it sees the monster between the grips, a little early or late. Then it keeps
// its finger still until it sees the claw rise. It plays no tutorial: give it a garden that is ready.
class PersonBot {
 public:
  // The seed varies the person's eye and hand, and nothing of the game.
  PersonBot(GameDriver& game, uint64_t seed) : game_(game), random_(seed) {}

  // Plays one attempt until the state is Succeed or Failed, which it returns, going for the monster of that slot or
  // else for the first that is left. An attempt that does not end fails the test.
  GardenGameState Attempt(std::optional<int> slot = {});

  // The seconds of game time that the last attempt took.
  double Seconds() const { return seconds_; }

  // Called after every frame, for whoever wants to watch.
  Action onMove;

 private:
  // What the eye takes in of one frame, in the scene's units as drawn on the screen.
  struct Glimpse {
    double time = 0;
    bool isClawSeen = false;
    // The claw's body, all of its pictures, and the tips of its two grips.
    Rect body;
    Rect claw;
    Rect leftTip;
    Rect rightTip;
    bool isMonsterSeen = false;
    Rect monster;
    bool isButtonShown = false;
  };
  // The open air at one height, as the rocks in view are drawn.
  struct Gap {
    float left;
    float right;
  };
  enum class Phase { Waiting, Aiming, Sinking, Closed };

  Glimpse Look() const;
  const Glimpse& Seen() const;
  Vec2 SeenVelocity() const;
  void React();
  void Aim(const Glimpse& seen);
  void Sink(const Glimpse& seen);
  void Rise(const Glimpse& seen);
  bool IsBetweenGrips(const Glimpse& seen, float ahead) const;

  void FindRocks();
  Gap GapBetween(float from, float to) const;
  float ClearOfRock(float wanted, const Glimpse& seen, float below, float above) const;
  // Holds towards x, lets go when the claw looks to be about to stop there, and tells whether it is there.
  bool SteerTo(const Glimpse& seen, float x, float tolerance);

  // Acts, and takes a new reaction time for the next act.
  void Hold(int side);
  // Tells whether it pressed.
  bool PressButton();
  void NewReaction();

  GameDriver& game_;
  RandomSource random_;
  std::optional<int> slot_;
  std::deque<Glimpse> memory_;
  // The rock pictures' outlines in the scene.
  std::vector<std::vector<Vec2>> rocks_;
  std::optional<Rect> monsterLastSeen_;
  Phase phase_ = Phase::Waiting;
  bool hasPressedStart_ = false;
  // It has seen the claw rise since it closed it.
  bool hasSeenRise_ = false;
  int heldSide_ = 0;
  double nextActAllowed_ = 0;
  double releaseAt_ = 0;
  double aimingSince_ = 0;
  // This person's reaction time at the moment, how far ahead it reckons the claw's coasting, and where it takes the
  // monster's middle to be, from the middle of its picture.
  float reaction_ = 0.25F;
  float coastGuess_ = 0.3F;
  // The fastest it has seen the claw go sideways.
  float speedGuess_ = 1;
  float aimError_ = 0;
  float closeAhead_ = 0;
  double seconds_ = 0;
};

}  // namespace yumblet
