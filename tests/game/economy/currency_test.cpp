/*
 * Covers the way from an item text such as "25 reg:diamond" to a parsed item, its name and icon,
 * and finally the player's balance and the key that it is saved under. The last two tests replace
 * the global player data through SaveManager::Init, so they depend on no earlier state. Matching
 * of upper and lower case differs from step to step, which is why the cases mix spellings on
 * purpose.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/economy/balances.h"
#include "game/economy/currency_utilities.h"
#include "game/player/player_fields.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

using CurrencyUtilities::ParseSingle;
using enum CurrencyType;

TEST(CurrencyTest, ReadsItemTexts) {
  // Without a number the amount is 1, and a sign is allowed. The first colon ends the type, so
  // "shard:a: b" keeps "a: b" as its subtype, in the case in which it was written.
  const std::pair<const char*, CurrencyData> cases[] = {
      {"reg:gold", {Gold, 1, "gold"}},        {"25 reg:diamond", {Diamond, 25, "diamond"}},
      {"-3 claw:super", {Claw, -3, "super"}}, {"+2 Token:Catch", {Token, 2, "Catch"}},
      {"1 shard:a: b", {Shard, 1, "a: b"}},
  };
  for (const auto& [text, item] : cases) EXPECT_EQ(ParseSingle(text), item) << text;
  // 2147483648 is one more than an int can hold. The parser's invalid_argument and out_of_range
  // both derive from logic_error, so either one passes.
  for (const char* text :
       {"", "gold", " reg:gold", "x reg:gold", "+-1 reg:gold", "2147483648 reg:gold", "REG:gold", "reg:silver"}) {
    EXPECT_THROW(ParseSingle(text), std::logic_error) << text;
  }
}

TEST(CurrencyTest, CombinesLikeItemsInOrderAndStopsAtTheLimit) {
  const std::vector<std::string> texts = {"2 reg:gold", "token:help", "3 reg:gold", "token:catch",
                                          "2147483647 token:help"};
  // Items keep the order of their first appearance: gold comes first with 2 + 3 = 5. The help
  // tokens would reach 2147483648 and stop at INT_MAX instead of wrapping round.
  EXPECT_THAT(CurrencyUtilities::Parse(texts),
              testing::ElementsAre(CurrencyData{Gold, 5, "gold"}, CurrencyData{Token, INT_MAX, "help"},
                                   CurrencyData{Token, 1, "catch"}));
}

TEST(CurrencyTest, ItemsHaveNamesAndIcons) {
  // The odd spelling "token:Catch" still finds its display name, but it goes unchanged into the
  // icon's name and gets no description.
  const std::array<const char*, 4> cases[] = {
      {"reg:gold", "Gold", "gold", "Used for upgrading monsters"},
      {"reg:diamond", "Gem", "diamond", "Used for buying items, respawn Monsters, etc"},
      {"token:prize", "Prize Battery", "token_prize", "Used for playing Prize Machine"},
      {"token:Catch", "Catch Battery", "token_Catch", ""},
      {"claw:super", "Super Claw", "claw_super", "Better grip"},
      {"claw:master", "Ultimate Claw", "claw_master", "Best in class claw"},
      {"shard:pink", "Pink Rune", "shard_pink",
       "Used for leveling up upgrades in your place; get it from feeding monsters"},
  };
  for (const auto& [text, name, icon, description] : cases) {
    EXPECT_EQ(ParseSingle(text).GetDisplayName(), name);
    EXPECT_EQ(ParseSingle(text).GetTextureName(), icon);
    EXPECT_EQ(ParseSingle(text).GetDescription(), description);
  }
}

TEST(CurrencyTest, EveryItemReachesItsOwnBalance) {
  SaveManager::Init(PlayerData{.gold = 1,
                               .diamonds = 2,
                               .prizeTokens = 3,
                               .catchTokens = 4,
                               .helpTokens = 5,
                               .superClaws = 6,
                               .ultraClaws = 7,
                               .masterClaws = 8,
                               .shards = {9, 10, 11, 12, 13}});
  int expected = 0;
  for (const char* text :
       {"reg:Gold", "reg:diamond", "token:prize", "token:catch", "token:help", "claw:super", "claw:ultra",
        "claw:master", "shard:blue", "shard:green", "shard:purple", "shard:red", "shard:yellow"}) {
    // The balances were set to 1 to 13 in the order of these texts, so an item that reads a
    // neighbour's balance gives the wrong number.
    EXPECT_EQ(CurrencyUtilities::GetOwnedAmount(ParseSingle(text)), ++expected) << text;
  }
  // An item without a balance gives -1, which cannot be confused with owning none.
  EXPECT_EQ(CurrencyUtilities::GetOwnedAmount(Token, "Catch"), -1);
  EXPECT_EQ(CurrencyUtilities::GetOwnedAmount(None, "gold"), -1);
}

TEST(CurrencyTest, ABalanceIsSavedUnderTheKeyOfItsField) {
  SaveManager::Init(std::nullopt);
  PlayerData& player = SaveManager::playerData;
  std::map<std::string_view, const void*> fields;
  // Records the address of each saved field under its key, to be compared with the address that
  // Balances uses.
  VisitFields(player, [&](const char* key, auto& field, auto...) { fields[key] = &field; });
  for (const ItemsSubType item : Utilities::GetEnumValues<ItemsSubType>()) {
    const void* field = &Balances::Of(player, item);
    // The shards are saved together as one field, so every colour must give the key of the whole
    // array and not that of its own element.
    EXPECT_EQ(fields.at(Balances::SaveKey(item)), Balances::ShardIndex(item) ? &player.shards : field) << NameOf(item);
  }
}

}  // namespace
}  // namespace yumblet
