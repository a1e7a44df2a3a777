#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/application.h"
#include "engine/game_time.h"
#include "engine/processor_features.h"

namespace yumblet {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// More copies of one effect at a time, as in a shower of coins, would only be louder.
constexpr int kMaxCopies = 4;
constexpr int kLoopFadeMilliseconds = 60;
constexpr int kMusicFadeMilliseconds = 500;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

AudioDevice* current = nullptr;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void SetPaused(bool isPaused) {
  if (isPaused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

int CopiesPlaying(const Mix_Chunk* samples) {
  int copies = 0;
  for (int channel = 0; channel < kChannels; ++channel)
    copies += Mix_Playing(channel) && Mix_GetChunk(channel) == samples;
  return copies;
}

// A channel keeps the volume of its last sound, so the volume is set before the new one starts.
std::optional<int> Start(Mix_Chunk* samples, int repeats, float volume) {
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (!samples || channel < 0) return {};
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, samples, repeats);
  return channel;
}

}  // namespace

struct AudioDevice::Tune {
  // Freeing a tune would wait for the end of its fade.
  ~Tune() {
    Mix_HaltMusic();
    Mix_FreeMusic(stream);
  }

  Mix_Music* stream = nullptr;
};

AudioDevice::AudioDevice() {
  // The mixer starts a thread of its own.
  SettleProcessorFeatures();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  pause_ = Application::OnPause.Subscribe(SetPaused);
  current = this;
}

AudioDevice::~AudioDevice() {
  if (current == this) {
    current = nullptr;
    tune_.reset();
    for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect.samples);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return current; }

AudioDevice::Effect& AudioDevice::Load(const std::filesystem::path& file) {
  const auto [entry, isNew] = effects_.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) effect.samples = Mix_LoadWAV(file.c_str());
  if (isNew && !effect.samples) Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
  return effect;
}

// Copies that start in one frame would add up to a single loud one.
void AudioDevice::PlayOnce(const std::filesystem::path& file) {
  Effect& effect = Load(file);
  if (std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
  if (CopiesPlaying(effect.samples) < kMaxCopies) Start(effect.samples, 0, 1);
}

std::optional<int> AudioDevice::StartLoop(const std::filesystem::path& file) {
  return Start(Load(file).samples, kForever, 0);
}

void AudioDevice::SetLoopVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

// The mixer refuses to fade a silent channel.
void AudioDevice::StopLoop(int channel) {
  if (Mix_FadeOutChannel(channel, kLoopFadeMilliseconds) == 0) Mix_HaltChannel(channel);
}

void AudioDevice::PlayMusic(const std::filesystem::path& file) {
  tune_ = std::make_unique<Tune>();
  tune_->stream = Mix_LoadMUS(file.c_str());
  if (!tune_->stream || Mix_FadeInMusic(tune_->stream, kForever, kMusicFadeMilliseconds) != 0) {
    Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
  }
}

void AudioDevice::StopMusic() { Mix_FadeOutMusic(kMusicFadeMilliseconds); }

void AudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

}  // namespace yumblet
