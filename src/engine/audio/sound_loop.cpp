/*
 * Forwards calls to the loop's player for as long as it exists and is enabled; after that the
 * volume reads as 0.
 */
#include "engine/audio/sound_loop.h"

#include <algorithm>

#include "engine/audio/loop_player.h"

namespace yumblet {

SoundLoop::SoundLoop(LoopPlayer& player) : player_(player) {}

bool SoundLoop::IsPlaying() const { return player_ && player_->IsEnabled(); }

void SoundLoop::Stop() const {
  if (!IsPlaying()) return;
  // Disabling first ends IsPlaying at once, whenever the destruction takes effect.
  player_->SetEnabled(false);
  player_->Destroy();
}

float SoundLoop::Volume() const { return IsPlaying() ? player_->volume : 0; }

void SoundLoop::SetVolume(float volume) const {
  if (IsPlaying()) player_->volume = std::clamp(volume, 0.F, 1.F);
}

}  // namespace yumblet
