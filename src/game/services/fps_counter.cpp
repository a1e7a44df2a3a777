/*
 * Averages the frame rate over at least half a second of unscaled time, so slow motion does not
 * distort it: 30 frames in 0.5 seconds give "60 FPS".
 */
#include "game/services/fps_counter.h"

#include "engine/text/text.h"

namespace yumblet {

void FpsCounter::Update() {
  constexpr float kSampleSeconds = 0.5F;
  ++frames_;
  seconds_ += Time::Delta(TimeBase::Unscaled);
  if (seconds_ < kSampleSeconds) return;
  GetNode().Get<Text>()->text = fmt::format("{:.0f} FPS", static_cast<float>(frames_) / seconds_);
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace yumblet
