/*
 * Keeps the wanted music, volume and mutes in one shared state, and passes them on to the audio
 * device when one is open. An effect is looked up and announced first, then played, looped on a
 * node or held back by the mute. The queries read the state alone, so they answer without a device
 * too.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <map>

#include "engine/application.h"
#include "engine/assets/asset_folder.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/loop_player.h"
#include "engine/game_time.h"

namespace yumblet::Sound {
namespace {

using std::filesystem::path;

// The sounds in one folder, by name.
class Shelf {
 public:
  explicit Shelf(const char* folder) {
    for (const path& file : std::filesystem::directory_iterator(AssetFolder() / "sound" / folder)) {
      // The key drops the folder and extension, so click.wav is found as "click".
      files_[file.stem()] = file;
    }
  }

  // The pointer leads into the map, which does not change after construction, so it holds as long
  // as the shelf does.
  const path* Find(std::string_view name) const {
    if (const auto found = files_.find(name); found != files_.end()) return &found->second;
    Log::Error("There is no sound named \"{}\"", name);
    return nullptr;
  }

 private:
  std::map<std::string, path, std::less<>> files_;
};

struct State {
  std::string music;
  float musicVolume = 1;
  bool isMusicMuted = false;
  bool areEffectsMuted = false;
  // Points into the static shelf of effects. It is set together with lastMutedFrame, and used only
  // when that frame is the current one.
  const path* lastMutedEffect = nullptr;
  int64_t lastMutedFrame = -1;
} state;

const path* AnnounceEffect(std::string_view name) {
  static const Shelf effects("effects");
  const path* const file = effects.Find(name);
  if (file) OnPlayed(name);
  return file;
}

void PlayOnDevice(const path& file) {
  // An effect asked for while the application is paused is dropped, not kept for later.
  if (AudioDevice* const device = AudioDevice::Current(); device && !Application::IsPaused()) device->PlayOnce(file);
}

void ApplyMusicVolume() {
  if (AudioDevice* const device = AudioDevice::Current()) {
    // Muting sends 0 but leaves musicVolume alone, so unmuting brings the old volume back.
    device->SetMusicVolume(state.isMusicMuted ? 0 : state.musicVolume);
  }
}

}  // namespace

void Play(std::string_view name) {
  const path* const file = AnnounceEffect(name);
  if (!file) return;
  if (!state.areEffectsMuted) return PlayOnDevice(*file);
  state.lastMutedEffect = file;
  state.lastMutedFrame = Time::FrameCount();
}

SoundLoop PlayLoop(std::string_view name, Node& node, float volume) {
  const path* const file = AnnounceEffect(name);
  if (!file) return {};
  // Added even while effects are muted: the player checks the mute at every LateUpdate, so the
  // loop becomes audible once they are unmuted.
  const SoundLoop loop(node.Add<LoopPlayer>(*file));
  loop.SetVolume(volume);
  return loop;
}

void PlayMusic(std::string_view name) {
  static const Shelf tunes("music");
  const path* const file = tunes.Find(name);
  if (!file) return;
  // Comes before the test for the same tune, so a tune that goes on also returns to full volume.
  SetMusicVolume(1);
  // StopMusic clears the name, so the same tune can be started again after a stop.
  if (std::exchange(state.music, name) == name) return;
  if (AudioDevice* const device = AudioDevice::Current()) device->PlayMusic(*file);
}

void StopMusic() {
  state.music.clear();
  if (AudioDevice* const device = AudioDevice::Current()) device->StopMusic();
}

const std::string& CurrentMusic() { return state.music; }

void SetMusicVolume(float volume) {
  state.musicVolume = std::clamp(volume, 0.F, 1.F);
  ApplyMusicVolume();
}

float MusicVolume() { return state.musicVolume; }

void MuteMusic(bool isMuted) {
  state.isMusicMuted = isMuted;
  ApplyMusicVolume();
}

bool IsMusicMuted() { return state.isMusicMuted; }

void MuteEffects(bool isMuted) {
  const bool wasMuted = std::exchange(state.areEffectsMuted, isMuted);
  // Only a change from muted to unmuted counts, so a repeated unmute plays nothing.
  if (wasMuted && !isMuted && state.lastMutedFrame == Time::FrameCount()) PlayOnDevice(*state.lastMutedEffect);
}

bool AreEffectsMuted() { return state.areEffectsMuted; }

void Reset() {
  StopMusic();
  state = {};
}

}  // namespace yumblet::Sound
