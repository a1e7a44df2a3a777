#pragma once

#include <memory>
#include <string>

#include "cloud/store/store.h"

namespace yumblet::cloud {

// A store in a PostgreSQL database, which several servers may share. The first transaction connects and makes the
// table. The connection text may hold a password, and shows in no message.
std::unique_ptr<Store> OpenPostgresStore(std::string connectionText);

}  // namespace yumblet::cloud
