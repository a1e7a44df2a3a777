#include "base/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <span>

namespace yumblet {

std::string StackTrace() {
  std::array<void*, 20> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::string trace;
  for (void* const frame : std::span(frames).first(static_cast<size_t>(count))) {
    Dl_info module{};
    if (dladdr(frame, &module) == 0) continue;
    trace += fmt::format("{}{}+{:#x}", trace.empty() ? "" : "\n",
                         std::filesystem::path(module.dli_fname).filename().string(),
                         static_cast<char*>(frame) - static_cast<char*>(module.dli_fbase));
  }
  return trace;
}

}  // namespace yumblet
