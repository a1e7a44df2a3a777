#include "engine/audio/tune_player.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace yumblet {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * sizeof(int16_t);
// Long enough to smooth the break, short enough that the next scene's tune is not kept waiting.
constexpr int kGiveWayMilliseconds = 40;
// A change of volume, such as a mute, glides too.
constexpr int kVolumeMilliseconds = 20;

float StepPerFrame(int milliseconds) { return 1.F / std::max(1.F, milliseconds * kSampleRate / 1000.F); }

float Approach(float value, float target, float step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

uint32_t ReadLittle(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  for (int index = count - 1; index >= 0; --index) value = value << 8 | bytes[index];
  return value;
}

}  // namespace

struct TunePlayer::Tune {
  ~Tune() {
    if (file) SDL_RWclose(file);
  }

  // Finds the samples in the wave's chunks. Only the form that the game's tunes are rendered in is accepted.
  bool Open(const std::filesystem::path& path) {
    file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    uint8_t header[12];
    if (SDL_RWread(file, header, 1, sizeof header) != sizeof header || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
      return SDL_SetError("%s is no wave", path.c_str()) == 0;
    }
    bool isOurForm = false;
    uint8_t chunk[8];
    while (SDL_RWread(file, chunk, 1, sizeof chunk) == sizeof chunk) {
      const uint32_t size = ReadLittle(chunk + 4, 4);
      if (std::memcmp(chunk, "fmt ", 4) == 0) {
        uint8_t format[16] = {};
        if (size < sizeof format || SDL_RWread(file, format, 1, sizeof format) != sizeof format) break;
        isOurForm = ReadLittle(format, 2) == 1 && ReadLittle(format + 2, 2) == kChannels &&
                    ReadLittle(format + 4, 4) == kSampleRate && ReadLittle(format + 14, 2) == 16;
        SDL_RWseek(file, (size - sizeof format) + (size & 1), RW_SEEK_CUR);
      } else if (std::memcmp(chunk, "data", 4) == 0) {
        start = SDL_RWtell(file);
        length = size - size % kBytesPerFrame;
        if (isOurForm && length > 0) return true;
        break;
      } else {
        SDL_RWseek(file, size + (size & 1), RW_SEEK_CUR);
      }
    }
    return SDL_SetError("%s is not a 16-bit stereo wave at %d Hz", path.c_str(), kSampleRate) == 0;
  }

  // Reads on from where it stood, starting over at the end.
  void Read(uint8_t* bytes, int64_t count) {
    while (count > 0) {
      if (position == length) {
        SDL_RWseek(file, start, RW_SEEK_SET);
        position = 0;
      }
      const int64_t part = std::min(count, length - position);
      const size_t read = SDL_RWread(file, bytes, 1, part);
      if (read == 0) return std::memset(bytes, 0, count), void();
      position += static_cast<int64_t>(read);
      bytes += read;
      count -= static_cast<int64_t>(read);
    }
  }

  // False once it has faded out for good.
  bool MixInto(int16_t* out, int frames, float& volume, float targetVolume) {
    std::array<int16_t, 4096> samples;
    const float volumeStep = StepPerFrame(kVolumeMilliseconds);
    for (int done = 0; done < frames;) {
      const int part = std::min<int>(frames - done, samples.size() / kChannels);
      Read(reinterpret_cast<uint8_t*>(samples.data()), int64_t{part} * kBytesPerFrame);
      for (int frame = 0; frame < part; ++frame) {
        gain = Approach(gain, target, step);
        volume = Approach(volume, targetVolume, volumeStep);
        for (int side = 0; side < kChannels; ++side) {
          int16_t& sample = out[(done + frame) * kChannels + side];
          const float sum = sample + samples[frame * kChannels + side] * gain * volume;
          sample = static_cast<int16_t>(std::clamp(sum, -32768.F, 32767.F));
        }
      }
      done += part;
    }
    return gain > 0 || target > 0;
  }

  void FadeTo(float newTarget, int milliseconds) {
    target = newTarget;
    step = StepPerFrame(milliseconds);
  }

  SDL_RWops* file = nullptr;
  int64_t start = 0;
  int64_t length = 0;
  int64_t position = 0;
  float gain = 0;
  float target = 1;
  float step = 1;
};

TunePlayer::TunePlayer() = default;

TunePlayer::~TunePlayer() = default;

bool TunePlayer::Play(const std::filesystem::path& file, int fadeInMilliseconds) {
  auto tune = std::make_unique<Tune>();
  if (!tune->Open(file)) return false;
  tune->FadeTo(1, fadeInMilliseconds);
  const std::scoped_lock lock(mutex_);
  if (!playing_ && fading_.empty()) heardVolume_ = volume_;
  if (playing_) {
    playing_->FadeTo(0, kGiveWayMilliseconds);
    fading_.push_back(std::move(playing_));
  }
  playing_ = std::move(tune);
  return true;
}

void TunePlayer::FadeOut(int milliseconds) {
  const std::scoped_lock lock(mutex_);
  if (playing_) playing_->FadeTo(0, milliseconds);
}

void TunePlayer::SetVolume(float volume) {
  const std::scoped_lock lock(mutex_);
  volume_ = volume;
}

void TunePlayer::SetPaused(bool isPaused) {
  const std::scoped_lock lock(mutex_);
  isPaused_ = isPaused;
}

// The files are read here, as the mixer's own player does: a tune is too large to keep whole.
void TunePlayer::Mix(uint8_t* stream, int length) {
  const std::scoped_lock lock(mutex_);
  if (isPaused_) return;
  auto* const out = reinterpret_cast<int16_t*>(stream);
  const int frames = length / kBytesPerFrame;
  // The tunes that fade share the volume's glide with the one that plays, so each starts from where it stood.
  float volume = heardVolume_;
  for (auto& tune : fading_) {
    float ownVolume = heardVolume_;
    if (!tune->MixInto(out, frames, ownVolume, volume_)) tune.reset();
  }
  std::erase(fading_, nullptr);
  if (playing_ && !playing_->MixInto(out, frames, volume, volume_)) playing_.reset();
  if (!playing_) volume = volume_;
  heardVolume_ = volume;
}

}  // namespace yumblet
