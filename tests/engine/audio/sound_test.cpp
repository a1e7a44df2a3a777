#include "engine/audio/sound.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/node.h"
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

}  // namespace
}  // namespace yumblet
