#pragma once

#include <vector>

#include "base/date_time.h"
#include "cloud/service/caller.h"

// Who may read and write what. Whatever no rule allows is refused, with a Refusal.
namespace yumblet::cloud {

// What one update would do to one document.
struct Draft {
  DocumentKey key;
  const Json& before;
  Json after;
  // The paths written, from the document on.
  std::vector<Path> paths;
};

void CheckRead(Caller& caller, const Path& path, const Selection& selection);

// May take out of the draft what is allowed but is to have no effect.
void CheckWrite(Caller& caller, Draft& draft, Documents& documents, DateTime now);

}  // namespace yumblet::cloud
