/*
 * Ties one device's database, sign-in and social accounts to a single shared channel, and ends
 * their traffic when the client goes.
 */
#include "cloud/client.h"

#include <unistd.h>

#include "cloud/channel.h"
#include "cloud/embedded.h"

namespace yumblet::cloud {

Client::Client(const ClientOptions& options) : Client(options, OpenEmbeddedCloud(options)) {}

Client::Client(const ClientOptions& options, std::unique_ptr<Transport> transport)
    : deviceFolder_(options.deviceFolder),
      channel_(std::make_shared<Channel>(options, std::move(transport))),
      database_(channel_),
      auth_(channel_, deviceFolder_),
      socialAccounts_(channel_) {}

// Runs before the members are destroyed, since answers that arrive during closing still call into
// auth_.
Client::~Client() { channel_->Close(); }

Task<> Client::CheckDependencies() {
  std::error_code error;
  std::filesystem::create_directories(deviceFolder_, error);
  // An existing folder gives no error above even when it is read-only, hence the separate check
  // for write access.
  if (error || ::access(deviceFolder_.c_str(), W_OK) != 0) {
    return FailedTask({kUnavailable, fmt::format("Cannot write to {}", deviceFolder_.string())});
  }
  auth_.Verify();
  return SucceededTask();
}

CloudFacts Client::Facts() const { return channel_->Facts(); }

void Client::WaitUntilIdle() { channel_->WaitUntilIdle(); }

}  // namespace yumblet::cloud
