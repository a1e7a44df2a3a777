#pragma once

#include <set>

#include "base/date_time.h"
#include "cloud/service/caller.h"

namespace yumblet::cloud {

// Applies a map of values by path, and yields the documents that have changed. Where paths overlap, the deeper one is
// applied later. Throws a Refusal, with nothing written, when any entry breaks a limit or an access rule.
std::set<DocumentKey> ApplyUpdate(const Json& changes, Caller& caller, Documents& documents, DateTime now);

}  // namespace yumblet::cloud
