#pragma once

#include <optional>

#include "game/player/local_data.h"

namespace yumblet {

// Holds the device-only state and keeps it in a file. For the main thread.
namespace LocalSaveManager {

// The one record. Whoever changes it calls SaveToDisk.
inline LocalData localData;

// Loads the record, or starts a new one. SaveManager::SetSaveFolder calls this.
void Init();

// Writes the whole record. A failure is logged and leaves the old file.
void SaveToDisk();
// The record in the file. A file that does not load is set aside and counts as no save.
std::optional<LocalData> LoadFromDisk();
// Deletes the file and starts a new record. False when the file could not be deleted; the record then stays.
bool DeleteSaveData();

}  // namespace LocalSaveManager

}  // namespace yumblet
