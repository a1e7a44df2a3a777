#pragma once

#include <deque>

#include "engine/input/finger.h"

namespace yumblet {

// Turns the finger's downs, moves and ups into the touch events, and passes them on to the interface.
class FingerTracker {
 public:
  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up(Vec2 position);
  // Once in every frame, after its downs, moves and ups.
  void Hold();
  // Lifts the finger without a tap, swipe or click.
  void Cancel();

 private:
  struct Sample {
    double time;
    Vec2 position;
  };

  void Record();
  // The last sample that is at least that old, or else the first.
  const Sample& SampleAgo(double seconds) const;

  Finger finger_;
  bool isDown_ = false;
  bool hasHeld_ = false;
  bool hasStrayed_ = false;
  double downAt_ = 0;
  Vec2 heldAt_{0};
  // The finger's recent path, oldest first.
  std::deque<Sample> samples_;
};

}  // namespace yumblet
