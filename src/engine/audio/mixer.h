#pragma once

#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace yumblet {

// The mixer's calls that the audio device makes. The mixer library brings players for every kind of music with it, a
// few dozen libraries that would otherwise all be loaded before the first picture, so it is looked up only when the
// device opens, and stays loaded from then on. For the audio device's source only.
struct Mixer {
  static void* Library() {
    static void* const library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) throw std::runtime_error(SDL_GetError());
    return library;
  }

  static void* Find(const char* name) {
    void* const function = SDL_LoadFunction(Library(), name);
    if (!function) throw std::runtime_error(std::string("The sound mixer lacks ") + name);
    return function;
  }

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name to paste and declare, not an expression.
#define YUMBLET_MIX(name) decltype(&Mix_##name) name = reinterpret_cast<decltype(&Mix_##name)>(Find("Mix_" #name))
  YUMBLET_MIX(AllocateChannels);
  YUMBLET_MIX(CloseAudio);
  YUMBLET_MIX(FadeOutChannel);
  YUMBLET_MIX(FreeChunk);
  YUMBLET_MIX(GetChunk);
  YUMBLET_MIX(GroupAvailable);
  YUMBLET_MIX(HaltChannel);
  YUMBLET_MIX(HookMusic);
  YUMBLET_MIX(LoadWAV_RW);
  YUMBLET_MIX(OpenAudio);
  YUMBLET_MIX(Pause);
  YUMBLET_MIX(PauseMusic);
  YUMBLET_MIX(PlayChannelTimed);
  YUMBLET_MIX(Playing);
  YUMBLET_MIX(Quit);
  YUMBLET_MIX(Resume);
  YUMBLET_MIX(ResumeMusic);
  YUMBLET_MIX(Volume);
  YUMBLET_MIX(VolumeMusic);
#undef YUMBLET_MIX
};

}  // namespace yumblet
