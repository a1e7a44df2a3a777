#pragma once

#include <memory>

#include "cloud/options.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// A service of the client's own, on the SQLite file of the options. It finishes its work before it goes.
std::unique_ptr<Transport> OpenEmbeddedCloud(const ClientOptions& options);

}  // namespace yumblet::cloud
