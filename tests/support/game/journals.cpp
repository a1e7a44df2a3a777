/*
 * Turns a journal with one JSON object per line into short texts that a test can compare; a file
 * that cannot be opened gives an empty list.
 */
#include "support/game/journals.h"

#include <fstream>

namespace yumblet {

std::vector<std::string> JournalOf(const GameDriver& game, std::string_view file, std::string_view prefix) {
  using OrderedJson = nlohmann::ordered_json;
  std::vector<std::string> entries;
  std::ifstream journal(game.ProfileFolder() / file);
  for (std::string line; std::getline(journal, line);) {
    // The ordered type keeps the parameters as written, where plain Json would sort them by name.
    const auto entry = OrderedJson::parse(line);
    std::string text = entry.at("event");
    if (!text.starts_with(prefix)) continue;
    for (const auto& value : entry.value("parameters", OrderedJson::object())) {
      text += ' ' + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    entries.push_back(text);
  }
  return entries;
}

}  // namespace yumblet
