/*
 * Translates between an ItemsSubType and the type and name pair used in item texts, and derives
 * the words and icon shown for it. One table, indexed by ItemsSubType, serves both directions. Its
 * names are those of the item texts and not the save keys: "diamond" here, but "diamonds" in a
 * save.
 */
#include "game/economy/currency_data.h"

#include <fmt/core.h>

#include "game/core/utilities.h"

namespace yumblet {
namespace {

struct Item {
  CurrencyType type;
  std::string_view name;
  std::string_view description;
};

// Kept apart from the table because GetDescription also uses it for a shard whose name matches no
// row.
constexpr std::string_view kShardDescription =
    "Used for leveling up upgrades in your place; get it from feeding monsters";

// By ItemsSubType.
constexpr std::array<Item, Utilities::GetEnumEntries<ItemsSubType>()> kItems = {{
    {CurrencyType::Gold, "gold", "Used for upgrading monsters"},
    {CurrencyType::Diamond, "diamond", "Used for buying items, respawn Monsters, etc"},
    {CurrencyType::Token, "prize", "Used for playing Prize Machine"},
    {CurrencyType::Token, "catch", "Used for catching Monsters in your own place"},
    {CurrencyType::Token, "help",
     "Used for helping neighbors catch monsters. Both of you will get the monster caught!"},
    {CurrencyType::Claw, "super", "Better grip"},
    {CurrencyType::Claw, "ultra", "More powerful grip"},
    {CurrencyType::Claw, "master", "Best in class claw"},
    {CurrencyType::Shard, "blue", kShardDescription},
    {CurrencyType::Shard, "green", kShardDescription},
    {CurrencyType::Shard, "purple", kShardDescription},
    {CurrencyType::Shard, "red", kShardDescription},
    {CurrencyType::Shard, "yellow", kShardDescription},
}};

const Item& ItemOf(ItemsSubType subType) { return kItems.at(static_cast<size_t>(subType)); }

// Gold and diamonds come in one kind only.
bool IsRegular(CurrencyType type) { return type == CurrencyType::Gold || type == CurrencyType::Diamond; }

}  // namespace

CurrencyData CurrencyData::Of(ItemsSubType subType, int amount) {
  return {ItemOf(subType).type, amount, std::string(ItemOf(subType).name)};
}

// Gold and diamonds match by type alone, whatever their name. The others need both: a Token named
// "catch" is found, but one named "Catch" or "blue" is not, and neither is anything of type None.
std::optional<ItemsSubType> CurrencyData::GetSubType() const {
  for (const ItemsSubType subType : Utilities::GetEnumValues<ItemsSubType>()) {
    if (ItemOf(subType).type == type && (IsRegular(type) || ItemOf(subType).name == name)) return subType;
  }
  return std::nullopt;
}

// The shown words differ from the internal ones: a Token "catch" becomes "Catch Battery", a Shard
// "blue" becomes "Blue Rune", and a Diamond is a "Gem" whatever its name.
std::string CurrencyData::GetDisplayName() const {
  std::string title = Utilities::ToTitleCase(name);
  switch (type) {
    case CurrencyType::Gold: return title;
    case CurrencyType::Diamond: return "Gem";
    case CurrencyType::Token: return title + " Battery";
    case CurrencyType::Shard: return title + " Rune";
    // An empty optional never equals MasterClaw, so a name without a balance keeps its own title.
    default: return fmt::format("{} {}", GetSubType() == ItemsSubType::MasterClaw ? "Ultimate" : title, NameOf(type));
  }
}

std::string CurrencyData::GetDescription() const {
  if (const auto subType = GetSubType()) return std::string(ItemOf(*subType).description);
  return std::string(type == CurrencyType::Shard ? kShardDescription : "");
}

// A regular currency's icon is its bare name; the others get their type in front, as in
// "token_catch". The name is used as written, so its case matters.
std::string CurrencyData::GetTextureName() const { return IsRegular(type) ? name : ToLower(NameOf(type)) + "_" + name; }

}  // namespace yumblet
