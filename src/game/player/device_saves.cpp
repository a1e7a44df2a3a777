// The two files on the device: SaveManager's and LocalSaveManager's.

#include <nlohmann/json.hpp>

#include "base/build_info.h"
#include "base/files.h"
#include "base/log.h"
#include "game/core/constants.h"
#include "game/economy/pending_change.h"
#include "game/player/local_save_manager.h"
#include "game/player/player_fields.h"
#include "game/player/save_file.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

// Each name is both the stem of the file and an argument to SaveFile, so after a change existing
// saves are no longer found.
constexpr std::string_view kPlayerFile = "playerData";
constexpr std::string_view kLocalFile = "localData";

// Empty until SetSaveFolder runs; GetSavePath throws before that.
std::filesystem::path saveFolder;

// The keys in these visitors are the file's format: after a renaming, Decode finds no value under
// the new key and keeps the default.
void VisitFields(MonsterPlayerData& data, auto&& visit) {
  visit("lvl", data.lvl);
  visit("exp", data.exp);
}

void VisitFields(CooldownData& data, auto&& visit) {
  visit("id", data.id);
  visit("startDate", data.startDate.ticks);
  visit("duration", data.duration);
}

void VisitFields(GardenLogData& data, auto&& visit) {
  visit("rodozaz", data.rodozaz);
  visit("claimed", data.claimed);
  visit("monsterId", data.monsterId);
  visit("slotId", data.slotId);
  visit("timestamp", data.timestamp);
}

// Takes any arguments, so Record can ask whether a type has a VisitFields without knowing what its
// fields are.
struct AnyVisitor {
  void operator()(auto&&...) const {}
};

template <class T>
concept Record = requires(T& value) { VisitFields(value, AnyVisitor()); };
// The exact comparison matters: std::string has a value_type too, but it is no std::vector and so
// stays a plain value.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Recurses through records, lists and optionals down to values that the JSON library converts
// itself. The reference is not const because VisitFields takes its record that way; nothing is
// changed.
template <class T>
Json Encode(T& value) {
  if constexpr (Record<T>) {
    Json json;
    // The trailing pack swallows the cloud node and rule that come with the fields of PlayerData,
    // which the file has no use for.
    VisitFields(value, [&](const char* key, auto& field, auto...) { json[key] = Encode(field); });
    return json;
  } else if constexpr (List<T>) {
    // Starting from an array writes an empty list as [] instead of null.
    Json json = Json::array();
    for (auto& entry : value) json.push_back(Encode(entry));
    return json;
  } else if constexpr (Optional<T>) {
    return value ? Encode(*value) : Json();
  } else {
    return value;
  }
}

// A field that an older file lacks keeps its default.
template <class T>
void Decode(const Json& json, T& value) {
  if constexpr (Record<T>) {
    VisitFields(value, [&](const char* key, auto& field, auto...) {
      if (json.contains(key)) Decode(json[key], field);
    });
  } else if constexpr (List<T>) {
    // Entries are appended, so this relies on the list being empty beforehand.
    for (const Json& entry : json) Decode(entry, value.emplace_back());
  } else if constexpr (Optional<T>) {
    // Null is how Encode writes an empty optional, so it leaves the value empty.
    if (!json.is_null()) Decode(json, value.emplace());
  } else {
    json.get_to(value);
  }
}

void Save(std::string_view name, Record auto& record, std::string_view developmentNote) {
  if (IsDevelopmentBuild()) Log::Info("{}", developmentNote);
  Guarded([&] { SaveFile::Write(SaveManager::GetSavePath(name), name, Encode(record)); });
}

template <Record T>
std::optional<T> Load(std::string_view name, std::string_view missingNote) {
  if (!SaveManager::DoesSaveGameExist(name)) {
    if (IsDevelopmentBuild()) Log::Info("{}", missingNote);
    return std::nullopt;
  }
  T record;
  // When reading fails the record is discarded, so a half-decoded one never reaches the caller.
  if (!SaveFile::Read(SaveManager::GetSavePath(name), name, [&](const Json& json) { Decode(json, record); }))
    return std::nullopt;
  return record;
}

}  // namespace

void SaveManager::SetSaveFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  saveFolder = folder;
  // Init reads the local file through GetSavePath, so the folder must be set by now.
  LocalSaveManager::Init();
}

std::filesystem::path SaveManager::GetSavePath(std::string_view name) {
  if (saveFolder.empty()) throw std::logic_error("The save folder has not been set.");
  return saveFolder / fmt::format("{}.sav", name);
}

bool SaveManager::DoesSaveGameExist(std::string_view name) {
  // With the error code, a file system error reads as a missing save rather than throwing.
  std::error_code ignored;
  return std::filesystem::exists(GetSavePath(name), ignored);
}

// The file carries the newest data version, so it must also carry every change that was saved under that version.
void SaveManager::SaveGame() {
  if (!AcceptsSaves()) return;
  // Held in a variable because Save takes a non-const reference, which cannot bind to a temporary.
  PlayerData saved = PendingChange::SavedState();
  Save(kPlayerFile, saved, "SAVE GAME TO LOCAL DISK!!");
}

std::optional<PlayerData> SaveManager::LoadGame() { return Load<PlayerData>(kPlayerFile, "Save Game Not Exist"); }

void SaveManager::SetSaveGameAside() {
  if (DoesSaveGameExist(kPlayerFile)) SetFileAside(GetSavePath(kPlayerFile), "replaced");
}

void LocalSaveManager::Init() {
  localData = LoadFromDisk().value_or(LocalData());
  auto& slotIds = localData.lastSpawnedMonstersSlotIds;
  // A new or shorter list grows to the size of the garden; a longer one is not cut.
  slotIds.resize(std::max<size_t>(slotIds.size(), Constants::TOTAL_MONSTERS_IN_GARDEN));
}

void LocalSaveManager::SaveToDisk() { Save(kLocalFile, localData, "Save local data to disk"); }

std::optional<LocalData> LocalSaveManager::LoadFromDisk() {
  return Load<LocalData>(kLocalFile, "Local Data Not Exist");
}

bool LocalSaveManager::DeleteSaveData() {
  if (!SaveFile::Delete(SaveManager::GetSavePath(kLocalFile))) return false;
  // With the file gone, this resets the data in memory to its defaults. A failed deletion returns
  // earlier and leaves it untouched.
  Init();
  return true;
}

}  // namespace yumblet
