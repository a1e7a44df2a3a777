#pragma once

namespace yumblet {

// Plays the prize machine's flippers by taps. Call it before every frame: it watches the ball, and fires a flipper when
// the ball is about to reach it.
void TimeTheFlippers();

}  // namespace yumblet
