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

}  // namespace yumblet::cloud
