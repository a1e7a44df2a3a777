/*
 * Reads, replaces, renames and locks files through POSIX descriptors, each owned by a
 * FileDescriptor so that an exception closes it too. Reading reports failure by an empty result
 * and setting aside by a log entry, while writing and locking throw.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "base/log.h"

namespace yumblet {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

FileDescriptor Open(const fs::path& path, int flags) {
  // The mode counts only when the call creates the file. O_CLOEXEC keeps the descriptor out of
  // programs started from here, which could otherwise hold a lock of TryLockFile beyond this
  // process.
  FileDescriptor file(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file) ThrowLastError(path);
  return file;
}

void WriteAndSync(const fs::path& path, std::string_view content) {
  const FileDescriptor file = Open(path, O_WRONLY | O_CREAT | O_TRUNC);
  // One write may take only a part: of 10,000 bytes with 4,096 taken, 5,904 go round again. An
  // interrupted call is simply repeated.
  while (!content.empty()) {
    const ssize_t written = ::write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) ThrowLastError(path);
    if (written > 0) content.remove_prefix(written);
  }
  if (::fsync(file.Get()) != 0) ThrowLastError(path);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  while (const ssize_t count = ::read(file.Get(), block.data(), block.size())) {
    // A failure midway drops what was read, so that no caller takes half a file for the whole.
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(block.data(), count);
  }
  return content;
}

void WriteFileDurably(const fs::path& path, std::string_view content) {
  // In the same folder, because a rename replaces the target in one step only within a file
  // system. The content is synced before the rename, or the new name could survive a power cut
  // without it.
  const fs::path temporary = path.string() + ".tmp";
  WriteAndSync(temporary, content);
  fs::rename(temporary, path);
  // The new name is only safe once its folder has reached the disk too.
  const fs::path folder = fs::absolute(path).parent_path();
  if (::fsync(Open(folder, O_RDONLY | O_DIRECTORY).Get()) != 0) ThrowLastError(folder);
}

void SetFileAside(const fs::path& path, std::string_view label) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.{}{}", path.string(), label, ++number);
  } while (fs::exists(aside, error));
  fs::rename(path, aside, error);
  if (error) Log::Error("{} could not be set aside: {}", path.string(), error.message());
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // The old descriptor passes to `other`, whose destructor closes it.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FileDescriptor TryLockFile(const fs::path& path) {
  FileDescriptor file = Open(path, O_RDWR | O_CREAT);
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) return file;
  if (errno != EWOULDBLOCK) ThrowLastError(path);
  return FileDescriptor();
}

}  // namespace yumblet
