// Rebuilds the player's state from the cloud.

#include "game/core/constants.h"
#include "game/economy/currency_utilities.h"
#include "game/player/cloud_value.h"
#include "game/player/player_fields.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

// One reader for each type of field. An absent value leaves the field as a new state has it.

void Read(const CloudValue& value, int& field, ValueRange range = {}) { field = value.Int(range).value_or(field); }
void Read(const CloudValue& value, int64_t& field, ValueRange range = {}) { field = value.Long(range).value_or(field); }
void Read(const CloudValue& value, bool& field) { field = value.Bool().value_or(field); }
void Read(const CloudValue& value, std::optional<std::string>& field) { field = value.Text(); }
void Read(const CloudValue& value, std::vector<int>& field, ValueRange range) { field = value.IntList(range); }
void Read(const CloudValue& value, std::vector<std::string>& field) { field = value.TextList(); }
void Read(const CloudValue& value, std::vector<MonsterPlayerData>& field) { field = value.Monsters(); }
void Read(const CloudValue& value, std::vector<CooldownData>& field) { field = value.Cooldowns(); }

// An entry whose value is not a boolean is skipped rather than stored as false, so a lookup later
// finds no key for it.
void Read(const CloudValue& value, std::map<std::string, bool>& field) {
  for (const std::string& key : value.Keys()) {
    if (const auto flag = value[key].Bool()) field[key] = *flag;
  }
}

// The ItemTexts tag selects this overload over the plain text list. A text that does not parse as
// a currency item is blanked rather than removed, so the entries after it keep their index.
void Read(const CloudValue& value, std::vector<std::string>& field, ItemTexts) {
  for (const CloudValue& entry : value.Entries()) {
    std::string& text = field.emplace_back(entry.Text().value_or(""));
    try {
      // The parsed result is dropped, as only the throw matters. An empty text skips the parser
      // because it already stands for no item.
      if (!text.empty()) CurrencyUtilities::ParseSingle(text);
    } catch (const std::logic_error&) {
      entry.Reject("an item text");
      text.clear();
    }
  }
}

}  // namespace

PlayerData SaveManager::ReadFromFirebase(const Json& players, const Json& playerPrivate, const Json& playerPublicRead) {
  // The order must match the enumerators of CloudNode, whose value is the index used below.
  const Json* const nodes[] = {&players, &playerPrivate, &playerPublicRead};
  PlayerData data;
  // The type of the field and its optional rule, a range or the ItemTexts tag, choose the Read
  // overload at compile time.
  VisitFields(data, [&](const char* key, auto& field, CloudNode node, auto... rule) {
    Read(CloudValue(*nodes[static_cast<size_t>(node)], std::string(NameOf(node)))[key], field, rule...);
  });
  // The default name applies only when the whole node is null; a stored profile that merely lacks
  // a name does not get it.
  if (!CloudValue(players).Exists()) data.playerName = Constants::DEFAULT_PLAYER_NAME;
  return data;
}

}  // namespace yumblet
