/*
 * Changes mounts with Linux system calls so that tests can meet full and read-only disks. Mounting
 * a small disk first gives the process mounts of its own, while the read-only view relies on the
 * caller having done so.
 */
#include "support/base/small_disk.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <string>

namespace yumblet {

bool TakeOwnMounts() {
  // A new namespace can still pass mount events to the old one; making everything under / private
  // stops that.
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool LayReadOnlyView(const std::filesystem::path& folder) {
  // A bind mount ignores the read-only flag when it is made, so a second call remounts it with the
  // flag.
  return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool LiftReadOnlyView(const std::filesystem::path& folder) { return ::umount2(folder.c_str(), MNT_DETACH) == 0; }

std::optional<std::filesystem::path> MountSmallDisk(const std::filesystem::path& folder, std::string_view size) {
  if (!TakeOwnMounts()) return {};
  std::filesystem::create_directories(folder);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) != 0) return {};
  return folder;
}

bool SetDiskReadOnly(const std::filesystem::path& folder, bool isReadOnly) {
  const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
  return ::mount(nullptr, folder.c_str(), nullptr, flags, nullptr) == 0;
}

DiskFiller::DiskFiller(std::filesystem::path file) : file_(std::move(file)) {
  std::ofstream out(file_, std::ios::binary);
  const std::string block(4096, 'f');
  // Flushing after each block brings the write error out at once, and the first one ends the loop.
  while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
  }
}

DiskFiller::~DiskFiller() {
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

}  // namespace yumblet
