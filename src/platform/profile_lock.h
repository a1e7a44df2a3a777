#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/files.h"
#include "platform/launch_request.h"
#include "platform/profile.h"

namespace yumblet::platform {

// Makes this process the one game that runs on a profile, and hears what later starts ask of it. The lock ends with
// its owner or with the process, however that dies.
class ProfileLock {
 public:
  // Takes the profile. When a game runs on it already, hands that game the request and returns nothing. Throws
  // std::system_error when neither can be done.
  static std::optional<ProfileLock> AcquireOrHandOver(const Profile& profile, const LaunchRequest& request);

  // What was handed over since the last call, empty requests included. Never blocks.
  std::vector<LaunchRequest> TakeRequests();

 private:
  ProfileLock(FileDescriptor lock, FileDescriptor socket);

  FileDescriptor lock_;
  FileDescriptor socket_;
};

}  // namespace yumblet::platform
