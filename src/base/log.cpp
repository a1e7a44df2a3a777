/*
 * Sends each entry to the console and then to the listeners, in the order they subscribed. The
 * console has its own level and its own locking, while one mutex guards the listeners and the flag
 * that stops entries from looping.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <map>
#include <mutex>

namespace yumblet::Log {
namespace {

struct Outlets {
  Outlets() { console.set_pattern("%T.%e %^%l%$ %v"); }

  spdlog::logger console{"yumblet", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  // Recursive, because a listener that logs re-enters Write on the thread that already holds it.
  std::recursive_mutex mutex;
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
  int nextId = 0;
  bool isNotifying = false;
};

// Never destroyed, so that other statics may log while the process ends.
Outlets& TheOutlets() {
  static auto* const outlets = new Outlets;
  return *outlets;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: break;
  }
  // Serves Exception, and also any value outside the enumeration.
  return spdlog::level::critical;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  Outlets& outlets = TheOutlets();
  outlets.console.log(ConsoleLevel(level), message);

  const std::scoped_lock lock(outlets.mutex);
  // The flag changes only under the mutex, so finding it set means that this thread is inside a
  // listener. The entry has reached the console by then. An exception that Guarded logs for a
  // listener takes this way out too.
  if (std::exchange(outlets.isNotifying, true)) return;
  for (const auto& [id, listener] : outlets.listeners) Guarded([&] { listener(level, message); });
  outlets.isNotifying = false;
}

Subscription Listen(std::function<void(LogLevel, std::string_view)> listener) {
  Outlets& outlets = TheOutlets();
  const std::scoped_lock lock(outlets.mutex);
  const int id = outlets.nextId++;
  outlets.listeners.emplace(id, std::move(listener));
  // The reference stays valid however late the subscription ends, since the outlets are never
  // destroyed.
  return Subscription([&outlets, id] {
    const std::scoped_lock lock(outlets.mutex);
    outlets.listeners.erase(id);
  });
}

void SetConsoleLevel(LogLevel level) { TheOutlets().console.set_level(ConsoleLevel(level)); }

}  // namespace yumblet::Log
