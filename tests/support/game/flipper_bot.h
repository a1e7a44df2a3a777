#pragma once

namespace yumblet {

// Plays the prize machine's flippers by taps. Call it before every frame: it watches the ball, and fires a flipper when
// the ball is about to roll off its tip.
void TimeTheFlippers();

}  // namespace yumblet
