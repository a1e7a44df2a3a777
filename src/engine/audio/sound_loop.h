#pragma once

#include "engine/scene/ref.h"

namespace yumblet {

class LoopPlayer;
class Node;

// A handle on a looped effect. Once the loop has ended, as in a default handle, the calls do nothing. Dropping the
// handle leaves the loop playing.
class SoundLoop {
 public:
  SoundLoop() = default;
  explicit SoundLoop(LoopPlayer& player);

  bool IsPlaying() const;
  void Stop() const;
  float Volume() const;
  void SetVolume(float volume) const;

 private:
  Ref<LoopPlayer> player_;
};

}  // namespace yumblet
