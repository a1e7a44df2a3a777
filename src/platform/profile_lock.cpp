#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "base/log.h"
#include "base/strings.h"

namespace yumblet::platform {
namespace {

constexpr const char* kLockName = "lock";
constexpr const char* kSocketName = "socket";
constexpr size_t kMaxMessageSize = 8192;
// A game that is just starting or ending holds the lock without listening, so a later start tries for a while.
constexpr int kAttempts = 100;
constexpr std::chrono::milliseconds kAttemptPause{50};

[[noreturn]] void ThrowLastError(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// A socket's address has room for about a hundred bytes, so it names the folder by a descriptor instead of its path.
class SocketAddress {
 public:
  explicit SocketAddress(const Profile& profile)
      : folder_(::open(profile.Folder().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_) ThrowLastError("The profile's folder cannot be opened");
    fmt::format("/proc/self/fd/{}/{}", folder_.Get(), kSocketName).copy(address_.sun_path, sizeof address_.sun_path);
  }

  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t Size() const { return sizeof address_; }

 private:
  FileDescriptor folder_;
  sockaddr_un address_{.sun_family = AF_UNIX};
};

FileDescriptor OpenSocket() {
  FileDescriptor socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) ThrowLastError("No socket can be made");
  return socket;
}

// A folder that cannot hold a socket only costs the hand-over: the game still runs.
FileDescriptor StartListening(const Profile& profile) {
  std::filesystem::remove(profile.Folder() / kSocketName);
  FileDescriptor socket = OpenSocket();
  const SocketAddress address(profile);
  if (::bind(socket.Get(), address.Get(), address.Size()) != 0) {
    Log::Warning("Links cannot reach this game while it runs: {}", std::generic_category().message(errno));
  }
  return socket;
}

// A message is the notification's id, a line break and the link. Either may be empty.
std::string Encode(const LaunchRequest& request) {
  const std::string id = request.notificationId ? std::to_string(*request.notificationId) : "";
  return id + '\n' + request.link.value_or("");
}

LaunchRequest Decode(std::string_view message) {
  const size_t lineBreak = message.find('\n');
  LaunchRequest request{.notificationId = ParseNumber<int>(message.substr(0, lineBreak))};
  if (lineBreak < message.size() - 1) request.link = message.substr(lineBreak + 1);
  return request;
}

bool Send(const Profile& profile, const std::string& message) {
  if (message.size() > kMaxMessageSize) {
    throw std::system_error(std::make_error_code(std::errc::message_size), "The link cannot be handed over");
  }
  const SocketAddress address(profile);
  return ::sendto(OpenSocket().Get(), message.data(), message.size(), 0, address.Get(), address.Size()) >= 0;
}

}  // namespace

ProfileLock::ProfileLock(FileDescriptor lock, FileDescriptor socket)
    : lock_(std::move(lock)), socket_(std::move(socket)) {}

std::optional<ProfileLock> ProfileLock::AcquireOrHandOver(const Profile& profile, const LaunchRequest& request) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (FileDescriptor lock = TryLockFile(profile.Folder() / kLockName)) {
      return ProfileLock(std::move(lock), StartListening(profile));
    }
    if (Send(profile, Encode(request))) return std::nullopt;
    std::this_thread::sleep_for(kAttemptPause);
  }
  throw std::system_error(std::make_error_code(std::errc::timed_out),
                          "A game runs on this profile already, and does not answer");
}

std::vector<LaunchRequest> ProfileLock::TakeRequests() {
  std::vector<LaunchRequest> requests;
  std::array<char, kMaxMessageSize> message;
  while (true) {
    const ssize_t size = ::recv(socket_.Get(), message.data(), message.size(), 0);
    if (size <= 0) return requests;
    requests.push_back(Decode({message.data(), static_cast<size_t>(size)}));
  }
}

}  // namespace yumblet::platform
