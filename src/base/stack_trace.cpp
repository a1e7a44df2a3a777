/*
 * Describes the current call stack as one line of text, giving each frame as a hexadecimal offset
 * from the base of its module, so load addresses don't matter.
 */
#include "base/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <span>
#include <utility>

namespace yumblet {

std::string StackTrace() {
  std::array<void*, 20> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::string trace;
  const void* lastModule = nullptr;
  for (void* const frame : std::span(frames).first(static_cast<size_t>(count))) {
    Dl_info module{};
    if (dladdr(frame, &module) == 0) continue;
    if (!trace.empty()) trace += ' ';
    // Names a module only where it differs from the previous frame's, as in "game: 0x10 0x2c
    // libc.so.6: 0x5f".
    if (std::exchange(lastModule, module.dli_fbase) != module.dli_fbase) {
      trace += std::filesystem::path(module.dli_fname).filename().string() + ": ";
    }
    trace += fmt::format("{:#x}", static_cast<char*>(frame) - static_cast<char*>(module.dli_fbase));
  }
  return trace;
}

}  // namespace yumblet
