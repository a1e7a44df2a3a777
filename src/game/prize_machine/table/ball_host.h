#pragma once

#include "engine/audio/sound_loop.h"
#include "engine/scene/component.h"

namespace yumblet {

// What the ball asks of whoever runs the table. The table knows no player, so it can also be played without one.
class BallHost : public Component {
 public:
  virtual bool IsBallInPlay() const = 0;
  virtual bool IsBigJackpotActive() const = 0;
  // The holes count from the left, from 0.
  virtual void GotPrize(int prizeIdx) = 0;
  // Called in every frame in which the ball falls towards the jackpot.
  virtual void ZoomToJackpot() = 0;
  virtual void EndZoomToJackpot() = 0;

  // The sound of the zoom, which the ball stops when it leaves the jackpot's mouth.
  SoundLoop slowMoSound;
};

}  // namespace yumblet
