#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace yumblet {

// Records what is logged while it lives.
class LogSpy {
 public:
  LogSpy();

  // Every entry so far, one to a line.
  std::string Text() const;
  struct Entry {
    LogLevel level;
    std::string message;
  };

  // The errors and exceptions since the last call.
  std::vector<std::string> TakeErrors();
  std::vector<Entry> TakeErrorEntries();

 private:
  mutable std::mutex mutex_;
  std::string text_;
  std::vector<Entry> errors_;
  Subscription subscription_;
};

}  // namespace yumblet
