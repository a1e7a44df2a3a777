/*
 * Pins down the text helpers by exact results, from enum names and ages to link escaping and the
 * variables in tips.
 */
#include "game/core/utilities.h"

#include <gmock/gmock.h>

#include "game/core/game_text_utilities.h"
#include "game/core/scene_id.h"
#include "game/data/tips_data.h"

namespace yumblet {
namespace {

using namespace std::chrono_literals;

TEST(UtilitiesTest, EnumsGoToTheirNamesAndBackInAnyCase) {
  EXPECT_EQ(NameOf(SceneID::PrizeMachineScene), "PrizeMachineScene");
  EXPECT_EQ(Utilities::ParseEnum<SceneID>("homescene"), SceneID::HomeScene);
  EXPECT_THROW(Utilities::ParseEnum<SceneID>("Home"), std::invalid_argument);
}

TEST(UtilitiesTest, AnAgeIsToldInItsLargestUnit) {
  const DateTime then = DateTime::FromCalendar(2026, 3, 1);
  // Ages are cut down to whole units: 29h is one day, and a second short of 24h is 23 hours. Less
  // than 60 seconds, or a time still in the future, is "just now".
  const std::pair<TimeSpan, const char*> cases[] = {{29h, "1d ago"}, {24h - 1s, "23h ago"}, {1h, "1h ago"},
                                                    {60s, "1m ago"}, {59s, "just now"},     {-30h, "just now"}};
  for (const auto& [age, text] : cases) EXPECT_EQ(Utilities::TimeFrom(then + age, then), text);
}

TEST(UtilitiesTest, TitleCaseLeavesWordsOfCapitalsAlone) {
  EXPECT_EQ(Utilities::ToTitleCase("it's a sUPER-claw, OK?"), "It's A Super-Claw, OK?");
}

TEST(UtilitiesTest, AnEscapedTextCannotAddToItsLink) {
  // The é turns into its two UTF-8 bytes, and an escaped & or = cannot begin another parameter.
  EXPECT_EQ(Utilities::MyEscapeURL("a b+c&cc=é\n-1."), "a%20b%2Bc%26cc%3D%C3%A9%0A-1.");
}

TEST(UtilitiesTest, EveryVariableOfTheTipsIsFilledIn) {
  // A name without a replacement, such as {0}, stays as it is, so a brace left in a tip betrays an
  // unknown variable.
  EXPECT_EQ(GameTextUtilities::ReplaceVariables("{UNLOCK_STAGE_2_LVL} {UNLOCK_STAGE_3_LVL} {TOTAL_MONSTERS_IDS} {0}"),
            "10 20 25 {0}");
  for (const TipsDataRow& tip : TipsData::Instance().Rows) {
    EXPECT_THAT(GameTextUtilities::ReplaceVariables(tip._Tips), testing::Not(testing::HasSubstr("{")));
  }
}

}  // namespace
}  // namespace yumblet
