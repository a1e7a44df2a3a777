#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/clock.h"
#include "platform/analytics.h"

namespace yumblet::platform {

// A file of dated events, one JSON object to a line, for use from any thread. A full file becomes "<name>.old" in
// place of the one before, so a journal never takes more than twice its size.
class Journal {
 public:
  static constexpr size_t kFileSize = 512 * 1024;
  // Longer texts are cut.
  static constexpr size_t kMaxTextSize = 8 * 1024;

  Journal(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}

  // The context goes with every later event. Setting a name again replaces its value.
  void SetContext(const Attributes& attributes);
  // An event that cannot be written is lost, and only the first such loss is logged.
  void Write(std::string_view event, const Attributes& parameters);

 private:
  bool Append(const std::string& line);
  void Open();

  std::filesystem::path file_;
  const Clock& clock_;
  std::mutex mutex_;
  Attributes context_;
  FileDescriptor output_;
  size_t size_ = 0;
  bool hasFailed_ = false;
};

}  // namespace yumblet::platform
