#pragma once

#include "platform/crash_reporter.h"
#include "platform/local/journal.h"

namespace yumblet::platform {

// Keeps the reports in a journal. Every line is written at once, so the last ones before a crash are there.
class FileCrashReporter : public CrashReporter {
 public:
  FileCrashReporter(std::filesystem::path file, const Clock& clock) : journal_(std::move(file), clock) {}

  void SetUserId(std::string_view userId) override { SetCustomKey("user_id", userId); }
  void SetCustomKey(std::string_view key, std::string_view value) override {
    journal_.SetContext({{std::string(key), std::string(value)}});
  }

  void LogLine(std::string_view line) override { Write("log", line); }
  void ReportNonFatal(std::string_view message) override { Write("non_fatal", message); }

 private:
  void Write(std::string_view kind, std::string_view text) { journal_.Write(kind, {{"text", std::string(text)}}); }

  Journal journal_;
};

}  // namespace yumblet::platform
