#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/audio/sound_loop.h"

// Effects and music by name, for the main thread. All of it works without an AudioDevice too, in silence. An unknown
// name logs an error. Volumes run from 0 to 1.
namespace yumblet::Sound {

// Raised for every effect and loop that starts, whether it can be heard or not.
inline Event<std::string_view> OnPlayed;

void Play(std::string_view name);
// Repeats the effect until it is stopped or the node is destroyed. It is silent while the node is inactive.
SoundLoop PlayLoop(std::string_view name, Node& node, float volume = 1);

// Repeats the tune, in place of any other and at full volume. A tune that is already playing goes on.
void PlayMusic(std::string_view name);
// Fades the tune out.
void StopMusic();
// Empty when there is none.
const std::string& CurrentMusic();
void SetMusicVolume(float volume);
float MusicVolume();

void MuteMusic(bool isMuted);
bool IsMusicMuted();
// The click of the switch itself is heard either way: an effect that has begun plays to its end, and unmuting plays
// the one that was kept silent in the same frame.
void MuteEffects(bool isMuted);
bool AreEffectsMuted();

// For the engine.
void Reset();

}  // namespace yumblet::Sound
