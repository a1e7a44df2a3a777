/*
 * Passes events on to a journal and keeps the user id and the screen as its context, so that later
 * lines carry both.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/local/journal.h"

namespace yumblet::platform {

// Keeps the events in a journal. Nothing leaves the machine.
class FileAnalytics : public Analytics {
 public:
  FileAnalytics(std::filesystem::path file, const Clock& clock) : journal_(std::move(file), clock) {}

  void SetUserId(std::string_view userId) override { journal_.SetContext({{"user_id", std::string(userId)}}); }
  // A new screen replaces the last one but leaves the user id in place.
  void SetCurrentScreen(std::string_view screen) override { journal_.SetContext({{"screen", std::string(screen)}}); }
  void LogEvent(std::string_view name, const Attributes& parameters) override { journal_.Write(name, parameters); }

 private:
  Journal journal_;
};

}  // namespace yumblet::platform
