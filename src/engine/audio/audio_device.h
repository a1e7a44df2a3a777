#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "base/subscription.h"

struct Mix_Chunk;

namespace yumblet {

struct Mixer;
class TunePlayer;

// The speakers. The desktop opens them once the first picture is shown, and Sound is heard while they live, except in
// the background. Where no device opens it logs a warning, and the game plays on in silence.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // The rest is for Sound. Null unless a device is open.
  static AudioDevice* Current();

  void PlayOnce(const std::filesystem::path& file);
  // Starts at a volume of 0, and gives the channel. Nothing when all are busy.
  std::optional<int> StartLoop(const std::filesystem::path& file);
  void SetLoopVolume(int channel, float volume);
  void StopLoop(int channel);

  void PlayMusic(const std::filesystem::path& file);
  void StopMusic();
  void SetMusicVolume(float volume);

 private:
  struct Effect {
    // Null when the file could not be read.
    Mix_Chunk* samples = nullptr;
    int64_t lastFrame = -1;
  };
  Effect& Load(const std::filesystem::path& file);

  std::unique_ptr<const Mixer> mix_;
  std::map<std::filesystem::path, Effect> effects_;
  std::unique_ptr<TunePlayer> tunes_;
  Subscription pause_;
};

}  // namespace yumblet
