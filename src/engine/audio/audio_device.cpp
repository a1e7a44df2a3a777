#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <cmath>

#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/audio/tune_player.h"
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

// The mixer keeps its own record of the music's pause and volume, which the tunes follow.
void SetPaused(const Mixer& mix, TunePlayer& tunes, bool isPaused) {
  tunes.SetPaused(isPaused);
  if (isPaused) {
    mix.Pause(kAllChannels);
    mix.PauseMusic();
  } else {
    mix.Resume(kAllChannels);
    mix.ResumeMusic();
  }
}

int CopiesPlaying(const Mixer& mix, const Mix_Chunk* samples) {
  int copies = 0;
  for (int channel = 0; channel < kChannels; ++channel)
    copies += mix.Playing(channel) && mix.GetChunk(channel) == samples;
  return copies;
}

// A channel keeps the volume of its last sound, so the volume is set before the new one starts.
std::optional<int> Start(const Mixer& mix, Mix_Chunk* samples, int repeats, float volume) {
  const int channel = mix.GroupAvailable(kAllChannels);
  if (!samples || channel < 0) return {};
  mix.Volume(channel, MixerVolume(volume));
  mix.PlayChannelTimed(channel, samples, repeats, kForever);
  return channel;
}

}  // namespace

AudioDevice::AudioDevice() {
  // The mixer starts a thread of its own.
  SettleProcessorFeatures();
  try {
    mix_ = std::make_unique<const Mixer>();
  } catch (const std::exception& error) {
    Log::Warning("Playing without sound: {}", error.what());
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix_->OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return;
  }
  mix_->AllocateChannels(kChannels);
  tunes_ = std::make_unique<TunePlayer>();
  mix_->HookMusic([](void* tunes, Uint8* stream, int length) { static_cast<TunePlayer*>(tunes)->Mix(stream, length); },
                  tunes_.get());
  pause_ = Application::OnPause.Subscribe([this](bool isPaused) { SetPaused(*mix_, *tunes_, isPaused); });
  if (Application::IsPaused()) SetPaused(*mix_, *tunes_, true);
  current = this;
}

AudioDevice::~AudioDevice() {
  if (current == this) {
    current = nullptr;
    mix_->HookMusic(nullptr, nullptr);
    for (const auto& [file, effect] : effects_) mix_->FreeChunk(effect.samples);
    mix_->CloseAudio();
    mix_->Quit();
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return current; }

AudioDevice::Effect& AudioDevice::Load(const std::filesystem::path& file) {
  const auto [entry, isNew] = effects_.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) effect.samples = mix_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (isNew && !effect.samples) Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
  return effect;
}

// Copies that start in one frame would add up to a single loud one.
void AudioDevice::PlayOnce(const std::filesystem::path& file) {
  Effect& effect = Load(file);
  if (std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
  if (CopiesPlaying(*mix_, effect.samples) < kMaxCopies) Start(*mix_, effect.samples, 0, 1);
}

std::optional<int> AudioDevice::StartLoop(const std::filesystem::path& file) {
  return Start(*mix_, Load(file).samples, kForever, 0);
}

void AudioDevice::SetLoopVolume(int channel, float volume) { mix_->Volume(channel, MixerVolume(volume)); }

// The mixer refuses to fade a silent channel.
void AudioDevice::StopLoop(int channel) {
  if (mix_->FadeOutChannel(channel, kLoopFadeMilliseconds) == 0) mix_->HaltChannel(channel);
}

void AudioDevice::PlayMusic(const std::filesystem::path& file) {
  if (!tunes_->Play(file, kMusicFadeMilliseconds)) Log::Error("Cannot play {}: {}", file.string(), SDL_GetError());
}

void AudioDevice::StopMusic() { tunes_->FadeOut(kMusicFadeMilliseconds); }

void AudioDevice::SetMusicVolume(float volume) {
  mix_->VolumeMusic(MixerVolume(volume));
  tunes_->SetVolume(volume);
}

}  // namespace yumblet
