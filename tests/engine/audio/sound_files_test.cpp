/*
 * Checks the shipped sound files by their samples, so that effects keep within a range of loudness
 * and loops join without a break.
 */
#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/assets/asset_folder.h"

namespace yumblet {
namespace {

constexpr int kRate = 44100;

// The left channel.
std::vector<int> ReadSamples(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
  std::vector<int> samples;
  // The size counts bytes and a sample takes two. Stepping by the number of channels picks the
  // first of each group, so in stereo 0, 2, 4 and so on.
  for (size_t i = 0; i < size / 2; i += format.channels) samples.push_back(reinterpret_cast<int16_t*>(bytes)[i]);
  SDL_FreeWAV(bytes);
  return samples;
}

TEST(SoundFiles, EveryEffectIsAudibleAndLeavesRoomForOthers) {
  for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / "sound/effects")) {
    const auto [low, high] = std::ranges::minmax(ReadSamples(file));
    // The peak may lie on either side of zero, so the lowest sample is negated. It must lie
    // between about 1,638 and 16,711.
    EXPECT_GT(std::max(high, -low), INT16_MAX / 20) << file;
    EXPECT_LT(std::max(high, -low), INT16_MAX * 0.51) << file;
  }
}

TEST(SoundFiles, LoopsHaveNeitherAClickNorAGap) {
  const std::pair<const char*, int> leastSeconds[] = {
      {"music/garden.wav", 45},     {"music/home.wav", 45},    {"music/prize_machine.wav", 45},
      {"effects/waterfall.wav", 5}, {"effects/slowmo.wav", 1}, {"effects/drone_propeller.wav", 1}};
  for (const auto& [name, seconds] : leastSeconds) {
    const std::vector<int> samples = ReadSamples(AssetFolder() / "sound" / name);
    ASSERT_GE(std::ssize(samples), seconds * kRate) << name;
    int largestStep = 0;
    int loudest = 0;
    // Looks at the last twentieth of a second, 2,205 samples.
    for (size_t i = samples.size() - kRate / 20; i < samples.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
      loudest = std::max(loudest, std::abs(samples[i]));
    }
    // Going from the last sample back to the first must be no larger a jump than the sound makes
    // near its end anyway.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << name;
    EXPECT_GT(loudest, INT16_MAX / 200) << name;
  }
}

}  // namespace
}  // namespace yumblet
