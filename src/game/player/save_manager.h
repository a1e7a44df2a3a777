#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "game/player/player_data.h"

namespace yumblet {

// Holds the player's state and keeps it in a file on the device. For the main thread.
namespace SaveManager {

// The one state, which everybody reads and changes in place. It is complete once Init has run.
inline PlayerData playerData;

// The top node of the cloud for every key that a save may carry.
const std::map<std::string, std::string, std::less<>>& keysPath();

// Takes a state in, or a new player's when given none.
void Init(std::optional<PlayerData> data);
// Pads the lists to their sizes and makes up a missing name. What is there stays as it is.
void ValidateData(PlayerData& data);

// For a state that may have fallen behind the cloud's, and must not pass as current: nothing is saved, to the cloud or
// to the file, until Init takes another in.
void RefuseSavesUntilReInit();
bool AcceptsSaves();

// Chooses the folder of both save files, creating it if need be, and loads the device-only state from it. To be called
// once, at start-up.
void SetSaveFolder(const std::filesystem::path& folder);
std::filesystem::path GetSavePath(std::string_view name);
bool DoesSaveGameExist(std::string_view name);

// Writes the whole state, unless saves are refused. A failure is logged and leaves the old file.
void SaveGame();
// The state in the file, not yet taken in. A file that does not load is set aside and counts as no save.
std::optional<PlayerData> LoadGame();
// Keeps the file, if there is one, under another name.
void SetSaveGameAside();

// Queues every saved field as it stands in memory, for a cloud that has lost them all.
void AddWholeStateToSaveQueue();

// Builds a state, not yet taken in, from a player's three cloud nodes. Any of them may be null. A value of the wrong
// type or out of range is logged and counts as absent.
PlayerData ReadFromFirebase(const Json& players, const Json& playerPrivate, const Json& playerPublicRead);

}  // namespace SaveManager

}  // namespace yumblet
