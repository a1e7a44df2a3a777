#pragma once

#include <stdexcept>
#include <string>

#include "base/task.h"

namespace yumblet::cloud {

// The `code` of a TaskError from the cloud. Its message is fit to show to a player.
enum ErrorCode : int {
  kUnavailable = 1,  // A write that fails this way may still have been applied.
  kPermissionDenied = 2,
  kInvalidRequest = 3,
  kLimitExceeded = 4,
  kUnknownDevice = 5,  // The cloud does not know the device's token.
  kInvalidCredential = 6,
  kNameTaken = 7,
  kWrongPassword = 8,  // Or no account has that name.
  kAlreadyLinked = 9,  // The signed-in account has another social account.
  kCredentialInUse = 10,
  // A cloud on the device could not write its file. Nothing of the write has been applied.
  kDiskFull = 11,
  kFolderReadOnly = 12,
  // A cloud on the device found its file damaged after it had opened it. It sets the file aside when it opens again.
  kCloudDamaged = 13,
};

// Thrown inside the cloud to turn one request down. Callers see it as a failed task.
class Refusal : public std::runtime_error {
 public:
  Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

  TaskError Error() const { return {code_, what()}; }

 private:
  ErrorCode code_;
};

}  // namespace yumblet::cloud
