#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "cloud/store/store.h"

namespace yumblet::cloud {

// A store in one file, which several processes may share. The file is opened, or made, by the first transaction. One
// that is damaged or belongs to another program is left as it is.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file,
                                       std::chrono::milliseconds lockTimeout = std::chrono::seconds(5));

// Whether SQLite finds the file damaged, or it holds somebody else's data. A missing or empty file is sound, and so is
// one that cannot be read now for another reason, such as a lock: the store tells of that when it is used.
bool IsDamagedCloudFile(const std::filesystem::path& file,
                        std::chrono::milliseconds lockTimeout = std::chrono::seconds(5));

}  // namespace yumblet::cloud
