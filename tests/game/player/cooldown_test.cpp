#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/core/time_manager.h"
#include "game/player/cooldown_fill_controller.h"
#include "game/player/cooldown_manager.h"
#include "game/player/cooldown_text_controller.h"
#include "support/game/game_driver.h"
#include "support/game/players.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;
using enum CooldownID;

// The game waits at the consent window, with its clock running.
class Cooldowns : public testing::Test {
 protected:
  GameDriver game;
  CooldownManager& cooldowns = *Core::Instance().cooldownManager;
  DateTime& now = Core::Instance().timeManager->serverTime;
};

TEST_F(Cooldowns, RoundUpRestartShortenMoveAndEnd) {
  now = DateTime::FromCalendar(2030, 5, 6);
  cooldowns.ReduceCooldown(Feed, 30);
  EXPECT_EQ(cooldowns.GetTotalCooldown(Feed), -1);
  cooldowns.StartCooldown(Feed, 240);
  now += 4h - 500ms;
  EXPECT_EQ(cooldowns.GetCooldownString(Feed), "1s");
  now += 500ms;
  EXPECT_FALSE(cooldowns.IsOnCooldown(Feed));

  cooldowns.StartCooldown(Feed, 50);
  cooldowns.ReduceCooldown(Feed, 30);
  EXPECT_EQ(cooldowns.GetCooldown(Feed), 20 * 60);
  cooldowns.ReduceCooldown(Feed, 30);
  EXPECT_EQ(cooldowns.GetCooldown(Feed), 0);
  EXPECT_EQ(SaveManager::playerData.cooldowns.size(), 1);

  cooldowns.SetCooldownStartTime(Feed, now - 10min);
  EXPECT_EQ(cooldowns.GetCooldown(Feed), 40 * 60);
  cooldowns.SetCooldownStartTime(PrizeTokenRefill, now);
  cooldowns.EndCooldown(Feed);
  EXPECT_TRUE(SaveManager::playerData.cooldowns.empty());
  EXPECT_EQ(cooldowns.GetStartTime(Feed), DateTime());
}

TEST_F(Cooldowns, DailyAndMonthlyOnesEndWithTheCalendar) {
  now = DateTime::FromCalendar(2030, 12, 30) + 23h + 59min;
  cooldowns.StartCooldown(MonsterAutoRespawn, DAILY_COOLDOWN);
  cooldowns.StartCooldown(Feed, MONTHLY_COOLDOWN);
  EXPECT_EQ(cooldowns.GetStartTime(MonsterAutoRespawn), now.Date());
  EXPECT_EQ(cooldowns.GetCooldown(MonsterAutoRespawn), 60);
  EXPECT_EQ(cooldowns.GetTotalCooldown(MonsterAutoRespawn), 86400);
  EXPECT_EQ(cooldowns.GetCooldown(Feed), 86400 + 60);
}

// A start ahead of the clock counts from its first reading, also once the clock has passed the saved start: a refill
// that is over stays over, until it is started afresh.
TEST_F(Cooldowns, OneAheadOfTheClockStaysOverOnceItHasRun) {
  now = DateTime::FromCalendar(2030, 5, 6);
  cooldowns.StartCooldown(PrizeTokenRefill, 420);
  cooldowns.SetCooldownStartTime(PrizeTokenRefill, now + 7h);
  EXPECT_EQ(cooldowns.GetCooldownString(PrizeTokenRefill), "7h:0m");
  cooldowns.ReduceCooldown(PrizeTokenRefill, 60);
  EXPECT_EQ(cooldowns.GetCooldown(PrizeTokenRefill), 6 * 3600);
  now += 6h;
  EXPECT_FALSE(cooldowns.IsOnCooldown(PrizeTokenRefill));
  now += 2h;
  EXPECT_FALSE(cooldowns.IsOnCooldown(PrizeTokenRefill)) << "The clock has passed the saved start";

  cooldowns.StartCooldown(PrizeTokenRefill, 420);
  EXPECT_EQ(cooldowns.GetCooldown(PrizeTokenRefill), 7 * 3600);
  EXPECT_EQ(SaveManager::playerData.cooldowns.at(0).startDate, now);
}

TEST(CooldownText, ShowsTheTwoLargestUnits) {
  const std::map<double, std::string> texts = {{0, "0s"},       {59.9, "59s"},   {60, "1m:0s"},
                                               {3600, "1h:0m"}, {3725, "1h:2m"}, {25 * 3600, "1d:1h"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(CooldownManager::GetCooldownString(seconds), text);
}

TEST_F(Cooldowns, TheWidgetsFollowOneToItsEndAndItsRestart) {
  Node& root = Node::Create("Widgets");
  root.KeepAcrossScenes();
  Node& label = root.AddChild("Countdown");
  const Text& text = label.Add<Text>();
  auto& countdown = label.Add<CooldownTextController>();
  countdown.connectedObj = root.AddChild("Ready");
  auto& fill = root.Add<CooldownFillController>();
  fill.bar = root.Add<Image>();
  int completions = 0;
  const Subscription counter = countdown.onCdComplete.Subscribe([&] { ++completions; });
  game.Step();
  EXPECT_EQ(text.text, "--:--");

  game.Run(0.5F);
  cooldowns.StartCooldown(Feed, 0.125F);
  game.Run(4);
  EXPECT_EQ(text.text, "4s");
  EXPECT_NEAR(fill.bar->fillAmount, 0.47, 0.01);
  EXPECT_FALSE(countdown.connectedObj->IsActive());

  game.Run(7);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(label.IsActive());
  EXPECT_TRUE(countdown.connectedObj->IsActive());
  EXPECT_EQ(fill.bar->fillAmount, 1);

  cooldowns.StartCooldown(Feed, 1);
  game.Run(1);
  EXPECT_TRUE(label.IsActive());
}

// The device's clock went back seven hours after the player had fed the monsters and the refill had begun: the home
// counts both down from their whole length, never from more.
TEST(CooldownsAhead, CountAsJustStarted) {
  const DateTime start = EngineDriverOptions().start;
  PlayerData player = VeteranPlayer();
  player.cooldowns = {{Feed, start + 7h, 240},
                      {PrizeTokenRefill, start + 7h, 420},
                      {MonsterAutoRespawn, start.Date() + std::chrono::days(2), DAILY_COOLDOWN}};
  GameDriver game({.player = player});
  ASSERT_TRUE(game.Boot() && game.WaitUntilAtRest());
  ASSERT_TRUE(Core::Instance().IsActiveScene(SceneID::HomeScene));
  const CooldownManager& cooldowns = *Core::Instance().cooldownManager;
  // A few seconds of the boot have passed since the home first read them.
  EXPECT_EQ(game.TextOf("Refill Button/Countdown"), "6h:59m");
  EXPECT_EQ(game.TextOf("Feed/Countdown"), "3h:59m");
  EXPECT_GT(cooldowns.GetCooldown(PrizeTokenRefill), 7 * 3600 - 60);
  game.Screenshot("home_cooldowns_after_the_clock_went_back");
  EXPECT_LT(cooldowns.GetCooldown(MonsterAutoRespawn), 86400);

  const CooldownFillController* const ring = Scenes::Find("Feed")->Get<CooldownFillController>();
  EXPECT_GE(ring->bar->fillAmount, 0);
  // The countdown goes on from the moment it was first read, and the record stays as the cloud has it.
  EXPECT_EQ(SaveManager::playerData.cooldowns.at(1).startDate, start + 7h);
  Core::Instance().timeManager->serverTime += 2min;
  game.Run(1.5F);
  EXPECT_EQ(game.TextOf("Refill Button/Countdown"), "6h:57m");
  EXPECT_LT(cooldowns.GetCooldown(PrizeTokenRefill), 7 * 3600 - 120);
}

}  // namespace
}  // namespace yumblet
