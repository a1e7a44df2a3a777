#pragma once

#include <memory>

#include "base/task.h"
#include "cloud/auth.h"
#include "cloud/database.h"
#include "cloud/error.h"
#include "cloud/options.h"
#include "cloud/path.h"
#include "cloud/social_accounts.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// One device's way into the cloud. Any thread may call it, and no call blocks. The work is done in the order asked, on
// the cloud's thread, which is also where tasks end and listeners are called.
class Client {
 public:
  // On the embedded cloud in `options.cloudFile`.
  explicit Client(const ClientOptions& options);
  Client(const ClientOptions& options, std::unique_ptr<Transport> transport);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  // Finishes the work that was asked for. References and subscriptions may live on; their calls end as cancelled.
  ~Client();

  // The start-up check: fails when the device cannot keep a sign-in. A cloud that is out of reach does not fail it,
  // only the calls that follow.
  Task<> CheckDependencies();

  Database& GetDatabase() { return database_; }
  Auth& GetAuth() { return auth_; }
  SocialAccounts& GetSocialAccounts() { return socialAccounts_; }
  // Where the cloud lives, and what it found when it opened.
  CloudFacts Facts() const;

  // Blocks until all that was asked has been answered, the callbacks have run, and listeners have heard what other
  // processes wrote before. Costs next to nothing when nothing is in flight. Not for use inside a callback.
  void WaitUntilIdle();

 private:
  std::filesystem::path deviceFolder_;
  std::shared_ptr<Channel> channel_;
  Database database_;
  Auth auth_;
  SocialAccounts socialAccounts_;
};

}  // namespace yumblet::cloud
