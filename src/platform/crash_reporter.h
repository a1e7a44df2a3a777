#pragma once

#include <string_view>

namespace yumblet::platform {

// Keeps what a developer needs to understand a failure. Any thread may call it, also from a listener of the log.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // These two go with every later report.
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;

  virtual void LogLine(std::string_view line) = 0;
  virtual void ReportNonFatal(std::string_view message) = 0;
};

}  // namespace yumblet::platform
