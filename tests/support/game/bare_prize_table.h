#pragma once

#include <optional>

#include "game/prize_machine/table/ball_host.h"
#include "game/prize_machine/table/launch_spring.h"
#include "support/engine/engine_driver.h"

namespace yumblet {

// The real table and its components, without a player, prizes or a camera.
class BarePrizeTable : public BallHost {
 public:
  static BarePrizeTable& Create();

  // Runs until a ball waits on the spring.
  void LoadBall(EngineDriver& driver);
  void Launch(float fill);

  bool IsBallInPlay() const override { return isLaunched_ && !hole; }
  bool IsBigJackpotActive() const override { return false; }
  void GotPrize(int prizeIdx) override { hole = prizeIdx; }
  void ZoomToJackpot() override { isZoomedIn = true; }
  void EndZoomToJackpot() override { isZoomedIn = false; }

  Ref<LaunchSpring> spring;
  // Where the last ball has ended.
  std::optional<int> hole;
  bool isZoomedIn = false;

 private:
  bool isLaunched_ = false;
};

}  // namespace yumblet
