// A new player's first weeks, by touches alone: from the first start through every lesson and on to the third stage,
// a day to each run of the game, with kills and restarts in between. The player lives on what the game pays, and
// nothing is granted.

#include <gtest/gtest.h>

#include <ranges>

#include "game/core/core.h"
#include "game/data/monster_data.h"
#include "game/data/tutorial_data.h"
#include "game/monsters/monster_rules.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/garden_steps.h"
#include "support/game/newcomer.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

// A player who has not met every lesson by then is stuck.
constexpr int kDays = 30;
constexpr int kThirdStageLevel = 20;
constexpr int kDaysToTheThirdStage = 150;
// The gift of batteries and the three monsters.
constexpr int kAlienGardenEmptied = 0b1111;

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }
const PlayerData& Player() { return SaveManager::playerData; }

// Plays a day in each run, with a day or more between them, until the goal holds at the end of a day or the days
// run out. `atBoot` may prepare each run's driver once the game has booted. Tells whether the goal was reached.
bool PlayDays(Playthrough& story, int days, const std::function<bool()>& goal,
              const std::function<void(GameDriver&)>& atBoot = {}) {
  story.Tell("goal", "no");
  for (int day = 0; day < days && story.Hear("goal") == "no"; ++day) {
    story.Play([&](GameDriver& game) {
      ASSERT_TRUE(game.Boot()) << "On day " << day + 1;
      if (atBoot) atBoot(game);
      Lessons met = SplitLessons(story.Hear("met"));
      const bool isPlayed = PlayADayAsNewcomer(game, story, met);
      ASSERT_TRUE(isPlayed) << "On day " << day + 1;
      EXPECT_TRUE(Tutorial().currentTutorialId.empty());
      EXPECT_EQ(Core::Instance().blockInput.Count(), 0);
      game.ExpectMemoryEqualsCloud();
      story.Tell("level", std::to_string(Player().playerLevel));
      if (goal()) story.Tell("goal", "yes");
    });
    if (testing::Test::HasFailure()) return false;
    story.PassTime(std::chrono::hours(day % 3 == 2 ? 30 : 18));
  }
  return story.Hear("goal") == "yes";
}

// What every lesson leaves behind, which a lesson that has begun but was cut short may not have left yet.
bool HasEveryLessonsGain() {
  return Player().gotFreeClaws && Player().machinesLevel.at(0) > 0 && Player().monsters.at(0).lvl > 1 &&
         Player().activePowder > 0 && Player().alienMons == kAlienGardenEmptied;
}

// Each run that is killed uses up one of the days.
void PlayUntilEveryLessonIsMet(Playthrough& story, const std::function<void(GameDriver&)>& atBoot = {},
                               int days = kDays) {
  const auto isEveryLessonDone = [&story] {
    return SplitLessons(story.Hear("met")).size() == kLessons.size() && HasEveryLessonsGain();
  };
  PlayDays(story, days, isEveryLessonDone, atBoot);
  const Lessons met = SplitLessons(story.Hear("met"));
  for (const char* lesson : kLessons) EXPECT_TRUE(met.contains(lesson)) << "Never met \"" << lesson << "\"";
}

// After the last restart no lesson comes again, and what each left behind is there.
void ExpectEveryLessonDone(Playthrough& story) {
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.Boot());
    game.Run(2);
    EXPECT_TRUE(Tutorial().currentTutorialId.empty());
    EXPECT_TRUE(Player().gotFreeClaws);
    EXPECT_GT(Player().machinesLevel.at(0), 0);
    EXPECT_GT(Player().monsters.at(0).lvl, 1);
    EXPECT_GT(Player().activePowder, 0);
    EXPECT_EQ(Player().alienMons, kAlienGardenEmptied);
    game.ExpectMemoryEqualsCloud();
  });
}

TEST(Journey, ANewPlayerMeetsEveryLessonAndPlaysOnToTheThirdStage) {
  Playthrough story;
  story.Tell("met");
  // The first catches, and then the battery dies.
  story.Play([&](GameDriver& game) {
    ASSERT_TRUE(game.Boot() && PlayFirstCatches(game));
    story.Tell("met", "catch_batteries drone_control intro monster_power");
    story.Kill(game);
  });
  PlayUntilEveryLessonIsMet(story);
  ExpectEveryLessonDone(story);

  // Then on, on what the game pays, until the third stage has given up a monster.
  const auto hasCaughtInTheThirdStage = [] {
    const auto& monsters = MonsterData::Instance().Rows;
    return Player().playerLevel >= kThirdStageLevel &&
           std::ranges::any_of(std::views::iota(0, std::ssize(monsters)), [&monsters](int monster) {
             return monsters.at(static_cast<size_t>(monster))._Stage == 3 && MonsterRules::IsCaught(monster);
           });
  };
  EXPECT_TRUE(PlayDays(story, kDaysToTheThirdStage, hasCaughtInTheThirdStage))
      << "Level " << story.Hear("level") << " after " << kDaysToTheThirdStage << " more days";
}

// Lesson progress is never saved, so a game that dies at any step of a lesson must bring the lesson, or what follows
// it, again. Each story kills the game at the next step not yet tried, every time the lesson shows it, and a step that
// the lesson no longer reaches after the kills before it has a story of its own.
class JourneyKill : public testing::TestWithParam<const char*> {};

TEST_P(JourneyKill, AtEveryStepOfALessonLeavesNobodyStuck) {
  const std::string lesson = GetParam();
  const auto& steps = TutorialData::Instance().Rows;
  const auto stepCount = static_cast<int>(std::ranges::count(steps, lesson, &TutorialDataRow::_Tutorial));

  for (int first = 0; first < stepCount && !HasFailure();) {
    SCOPED_TRACE(testing::Message() << "Killed from step " << first << " of " << stepCount);
    Playthrough story;
    story.Tell("met");
    story.Tell("next", std::to_string(first));
    PlayUntilEveryLessonIsMet(
        story,
        [&](GameDriver& game) {
          const int next = std::stoi(story.Hear("next"));
          if (next == stepCount) return;
          game.afterStep = [&story, &game, &lesson, next] {
            const Ref<TutorialManager> tutorial = Core::Instance().tutorialManager;
            if (!tutorial || tutorial->currentTutorialId != lesson || tutorial->currentTutorialIdx != next ||
                !tutorial->ShownStep()) {
              return;
            }
            story.Tell("next", std::to_string(next + 1));
            story.Kill(game);
          };
        },
        kDays + stepCount);
    const int reached = std::stoi(story.Hear("next"));
    EXPECT_GT(reached, first) << "The game never showed step " << first;
    ExpectEveryLessonDone(story);
    first = reached;
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, JourneyKill, testing::ValuesIn(kLessons),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace yumblet
