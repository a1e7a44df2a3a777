/*
 * Gathers log entries under a mutex, as one text and, from level Error up, also as separate
 * entries that are handed out once.
 */
#include "support/base/log_spy.h"

namespace yumblet {

// The subscription is the last member, so it starts listening when the others exist and goes
// before they do.
LogSpy::LogSpy()
    : subscription_(Log::Listen([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex_);
        text_.append(message).push_back('\n');
        if (level >= LogLevel::Error) errors_.push_back({level, std::string(message)});
      })) {}

std::string LogSpy::Text() const {
  const std::scoped_lock lock(mutex_);
  return text_;
}

std::vector<std::string> LogSpy::TakeErrors() {
  std::vector<std::string> messages;
  for (Entry& entry : TakeErrorEntries()) messages.push_back(std::move(entry.message));
  return messages;
}

std::vector<LogSpy::Entry> LogSpy::TakeErrorEntries() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace yumblet
