#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace yumblet {

// Plays the tunes, which are 16-bit stereo waves at the device's rate, from their files, over and over. Every change of
// gain is a ramp that moves by a little at each sample: a tune that gives way to another fades out in a few tens of
// milliseconds instead of stopping mid-wave, which would click. The mixer calls Mix from its own thread; the rest is
// for the main thread.
class TunePlayer {
 public:
  TunePlayer();
  TunePlayer(const TunePlayer&) = delete;
  TunePlayer& operator=(const TunePlayer&) = delete;
  ~TunePlayer();

  // In place of the tune that plays, which fades out quickly, the new one fades in over `fadeInMilliseconds`. False,
  // with SDL's error, when the file cannot be read or is no such wave.
  bool Play(const std::filesystem::path& file, int fadeInMilliseconds);
  void FadeOut(int milliseconds);
  void SetVolume(float volume);
  void SetPaused(bool isPaused);

  // Adds the tunes into the mixer's output: `length` bytes of 16-bit stereo.
  void Mix(uint8_t* stream, int length);

 private:
  struct Tune;

  std::mutex mutex_;
  std::unique_ptr<Tune> playing_;
  std::vector<std::unique_ptr<Tune>> fading_;
  float volume_ = 1;
  float heardVolume_ = 1;
  bool isPaused_ = false;
};

}  // namespace yumblet
