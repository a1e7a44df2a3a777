#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace yumblet {

// Mounts a small disk of the test's own at the folder, which nobody else sees and which goes with the test's process.
// Empty when the machine lets no test mount one. Once a process has called this, its mounts are its own.
std::optional<std::filesystem::path> MountSmallDisk(const std::filesystem::path& folder, std::string_view size);

// Gives the test's process mounts of its own, which its children share and nobody else sees. False when the machine
// lets no test mount anything.
bool TakeOwnMounts();

// Lays a read-only view of the folder over it, as a folder whose rights were taken away while the game ran: what is
// open already stays writable, and nothing new can be written there. Needs the process's own mounts.
bool LayReadOnlyView(const std::filesystem::path& folder);
bool LiftReadOnlyView(const std::filesystem::path& folder);

// Makes the disk at the folder read-only, or writable again. False when the machine refuses, as it does while a file
// on the disk is open for writing.
bool SetDiskReadOnly(const std::filesystem::path& folder, bool isReadOnly);

// Writes into a file until the disk has no room left. The file goes when the filler does.
class DiskFiller {
 public:
  explicit DiskFiller(std::filesystem::path file);
  DiskFiller(const DiskFiller&) = delete;
  DiskFiller& operator=(const DiskFiller&) = delete;
  ~DiskFiller();

 private:
  std::filesystem::path file_;
};

}  // namespace yumblet
