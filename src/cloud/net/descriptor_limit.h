#pragma once

#include <sys/resource.h>

namespace yumblet::cloud {

// Every connection takes a descriptor, and the usual allowance is about a thousand.
inline void RaiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace yumblet::cloud
