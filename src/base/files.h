#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yumblet {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file so that a kill or a power cut leaves either the old content or the new, never a mixture. Only
// the user can read it. Throws std::system_error.
void WriteFileDurably(const std::filesystem::path& path, std::string_view content);

// Renames the file to "NAME.<label>N", with the first number that is free, so that no later write destroys it. A
// failure is logged.
void SetFileAside(const std::filesystem::path& path, std::string_view label);

// An open file descriptor, closed with its owner.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  int Get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

// Takes a lock that lasts until the descriptor closes or the process dies. The descriptor is empty while another
// process holds the lock. Throws std::system_error when the file cannot be made.
FileDescriptor TryLockFile(const std::filesystem::path& path);

}  // namespace yumblet
