#include "engine/audio/loop_player.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"

namespace yumblet {

// Starting this late, a loop is never heard before its creator has set its volume.
void LoopPlayer::LateUpdate() {
  AudioDevice* const device = AudioDevice::Current();
  if (!device) return;
  if (!channel_) channel_ = device->StartLoop(file_);
  if (channel_) device->SetLoopVolume(*channel_, Sound::AreEffectsMuted() ? 0 : volume);
}

void LoopPlayer::OnDisable() {
  if (AudioDevice* const device = AudioDevice::Current(); device && channel_) device->StopLoop(*channel_);
  channel_.reset();
}

}  // namespace yumblet
