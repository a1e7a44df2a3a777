/*
 * Builds a table that acts as its own ball host. LoadBall clears the last result, then steps the
 * driver until the ball is ready.
 */
#include "support/game/bare_prize_table.h"

#include "game/prize_machine/table/prize_ball_controller.h"
#include "game/prize_machine/table/prize_table.h"

namespace yumblet {

BarePrizeTable& BarePrizeTable::Create() {
  auto& table = Node::Create("Bare Table").Add<BarePrizeTable>();
  table.spring = PrizeTable::Build(table.GetNode(), table);
  return table;
}

void BarePrizeTable::LoadBall(EngineDriver& driver) {
  isLaunched_ = false;
  hole.reset();
  // The callback writes to this local by reference, so the function must not return before it has
  // run.
  bool isLoaded = false;
  spring->ball->ResetBall();
  spring->ball->LoadBall([&isLoaded] { isLoaded = true; });
  while (!isLoaded) driver.Step();
}

void BarePrizeTable::Launch(float fill) {
  isLaunched_ = true;
  spring->Launch(fill);
}

}  // namespace yumblet
