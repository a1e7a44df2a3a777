#include "support/base/log_spy.h"

namespace yumblet {

LogSpy::LogSpy()
    : subscription_(Log::Listen([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex_);
        text_.append(message).push_back('\n');
        if (level >= LogLevel::Error) errors_.emplace_back(message);
      })) {}

std::string LogSpy::Text() const {
  const std::scoped_lock lock(mutex_);
  return text_;
}

std::vector<std::string> LogSpy::TakeErrors() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace yumblet
