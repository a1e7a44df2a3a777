#pragma once

#include <map>
#include <string>

#include "base/subscription.h"
#include "cloud/server/allowance.h"
#include "cloud/transport.h"

namespace yumblet::cloud {

// Shares a server out among the households that use it (see HouseholdOf). For one thread; it outlives its places.
class Doorkeeper {
 public:
  explicit Doorkeeper(size_t playersPerHousehold) : playersPerHousehold_(playersPerHousehold) {}

  // A place for one more connection, until the subscription ends. It is empty when there is none.
  Subscription Admit(const std::string& household);
  // Counts a request that guesses a password or makes an account or a token. The household must hold a place.
  bool Allows(const std::string& household, RequestKind kind);
  // Notes that a connection keeps `after` bytes in place of `before`. False when it has to go to make room.
  bool MayKeep(size_t before, size_t after);

 private:
  struct Household {
    size_t connections = 0;
    Allowance passwords;
    Allowance signUps;
  };

  void ForgetQuietHouseholds();

  const size_t playersPerHousehold_;
  std::map<std::string, Household> households_;
  size_t admissions_ = 0;
  size_t keptBytes_ = 0;
};

}  // namespace yumblet::cloud
