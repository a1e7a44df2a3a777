#include "engine/audio/sound.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "base/files.h"
#include "engine/application.h"
#include "engine/assets/asset_folder.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/node.h"
#include "support/base/temp_folder.h"
#include "support/engine/engine_driver.h"
#include "support/engine/sound_spy.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

AudioDevice OpenDevice(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return {};
}

// Of the channels that are neither paused nor fading away.
std::vector<int> ChannelVolumes() {
  std::vector<int> volumes;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel) && !Mix_Paused(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT) {
      volumes.push_back(Mix_Volume(channel, -1));
    }
  }
  return volumes;
}

TEST(Sound, WithoutADeviceItPlaysOnAndStillKnowsItsNames) {
  EngineDriver driver;
  const AudioDevice device = OpenDevice("no_such_driver");
  ASSERT_EQ(AudioDevice::Current(), nullptr);
  SoundSpy sounds;
  Node& node = Node::Create("Claw");

  Sound::Play("pop");
  const SoundLoop loop = Sound::PlayLoop("drone_propeller", node);
  Sound::PlayMusic("garden");
  Sound::Play("bang");
  EXPECT_FALSE(Sound::PlayLoop("hum", node).IsPlaying());
  Sound::PlayMusic("march");
  driver.Step();

  EXPECT_THAT(sounds.Take(), ElementsAre("pop", "drone_propeller"));
  EXPECT_THAT(driver.log.TakeErrors(), ElementsAre(HasSubstr("bang"), HasSubstr("hum"), HasSubstr("march")));
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_EQ(Sound::CurrentMusic(), "garden");
}

// As on the desktop, where the speakers open after the first frame has set what the player muted.
TEST(Sound, WhatWasMutedBeforeTheDeviceOpenedStaysMuted) {
  EngineDriver driver;
  Sound::MuteMusic(true);
  Sound::MuteEffects(true);
  const AudioDevice device = OpenDevice("dummy");
  Node& node = Node::Create("Garden");
  Sound::PlayMusic("garden");
  Sound::PlayLoop("waterfall", node);
  Sound::Play("jackpot_longer");
  driver.Step();
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_THAT(ChannelVolumes(), ElementsAre(0));
}

class SoundOnADevice : public testing::Test {
 protected:
  AudioDevice device = OpenDevice("dummy");
  EngineDriver driver;
  Node& node = Node::Create("Garden");
};

TEST_F(SoundOnADevice, ALoopEndsWhenStoppedOrWithItsNode) {
  const SoundLoop stopped = Sound::PlayLoop("slowmo", node);
  const SoundLoop water = Sound::PlayLoop("waterfall", node);
  water.SetVolume(0.25F);
  driver.Step();
  EXPECT_THAT(ChannelVolumes(), ElementsAre(128, 32));

  stopped.Stop();
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_THAT(ChannelVolumes(), ElementsAre(32));

  node.Destroy();
  driver.Step();
  EXPECT_FALSE(water.IsPlaying());
  water.SetVolume(1);
  water.Stop();
  EXPECT_THAT(ChannelVolumes(), IsEmpty());
}

TEST_F(SoundOnADevice, AnEffectIsHeardOnceAFrameAndAtFullVolumeOnAReusedChannel) {
  const SoundLoop silent = Sound::PlayLoop("waterfall", node, 0);
  driver.Step();
  silent.Stop();
  Sound::Play("jackpot_longer");
  Sound::Play("jackpot_longer");
  EXPECT_THAT(ChannelVolumes(), ElementsAre(128));
}

TEST_F(SoundOnADevice, MusicAndEffectsAreMutedSeparately) {
  Sound::PlayMusic("home");
  Sound::SetMusicVolume(0.5F);
  Sound::PlayLoop("waterfall", node);
  Sound::MuteEffects(true);
  Sound::Play("jackpot_longer");
  driver.Step();
  EXPECT_THAT(ChannelVolumes(), ElementsAre(0));
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);

  Sound::MuteEffects(false);
  Sound::MuteMusic(true);
  Sound::PlayMusic("garden");
  driver.Step();
  EXPECT_THAT(ChannelVolumes(), ElementsAre(128));
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(SoundOnADevice, TheBackgroundIsSilent) {
  Sound::PlayMusic("home");
  Sound::PlayLoop("waterfall", node);
  driver.Step();
  std::vector<bool> wasSilent;
  const Subscription watch =
      Application::OnPause.Subscribe([&](bool) { wasSilent.push_back(ChannelVolumes().empty() && Mix_PausedMusic()); });
  driver.StayAway(std::chrono::minutes(1));
  EXPECT_THAT(wasSilent, ElementsAre(true, false));
}

// How far a sample lies from the line through the two before it, at its largest, on either side of 16-bit stereo. A
// wave at the pitches of a tune bends gently from sample to sample, and a wave that breaks off does not.
int LargestBreak(const std::string& samples) {
  std::vector<int16_t> values(samples.size() / sizeof(int16_t));
  std::memcpy(values.data(), samples.data(), values.size() * sizeof(int16_t));
  int largest = 0;
  for (size_t index = 4; index < values.size(); ++index) {
    largest = std::max(largest, std::abs(values[index] - 2 * values[index - 2] + values[index - 4]));
  }
  return largest;
}

// A tune that stops mid-wave clicks. What the speakers are given at a change of tunes, written to a file by SDL's disk
// driver in real time, must break no more than the tunes themselves do.
TEST(Sound, AChangeOfTunesFadesTheOldOneOutWithoutAStep) {
  const TempFolder folder;
  const std::filesystem::path output = folder.Path() / "speakers.raw";
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  {
    const AudioDevice device = OpenDevice("disk");
    ASSERT_NE(AudioDevice::Current(), nullptr);
    Sound::PlayMusic("home");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Sound::PlayMusic("garden");
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    Sound::Reset();
  }
  const auto tuneBreak = [](const char* name) {
    const std::string wave = ReadFile(AssetFolder() / "sound/music" / fmt::format("{}.wav", name)).value();
    // The header is small beside a second of sound.
    return LargestBreak(wave.substr(4096, 44100 * 4 * 20));
  };
  const int ownBreak = std::max(tuneBreak("home"), tuneBreak("garden"));
  const std::string played = ReadFile(output).value();
  const int playedBreak = LargestBreak(played.substr(0, 44100 * 4 * 2));
  std::cout << fmt::format("Largest break in a wave: {} in the tunes themselves, {} at the change\n", ownBreak,
                           playedBreak);
  EXPECT_LE(playedBreak, ownBreak);
}

}  // namespace
}  // namespace yumblet
