#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "base/subscription.h"

namespace yumblet {

enum class LogLevel { Info, Warning, Error, Exception };

// The developers' log. Any thread may write to it. Tokens and passwords never go in.
namespace Log {

void Write(LogLevel level, std::string_view message);

// Hears every entry, on the thread that wrote it. Entries written from within a listener are not passed on.
Subscription Listen(std::function<void(LogLevel, std::string_view)> listener);

// Entries below this level stay off the console; listeners still hear them.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Runs a hook or callback. An exception ends only that call, and is logged.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Write(LogLevel::Exception, exception.what());
  }
}

}  // namespace yumblet
