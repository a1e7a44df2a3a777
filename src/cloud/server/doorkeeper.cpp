/*
 * Limits what each household and each connection may take of a server. Admit creates a household's
 * entry and counts its connections, Allows spends from the allowances in that entry, and MayKeep
 * tracks buffered bytes over all connections. Entries are swept out during admissions, once they
 * hold nothing worth remembering.
 */
#include "cloud/server/doorkeeper.h"

#include "cloud/wire.h"

namespace yumblet::cloud {
namespace {

using namespace std::chrono_literals;

constexpr double kPasswordGuesses = 10;
constexpr auto kPasswordPeriod = 5min;
// An anonymous account, a social one and a sign-in with that.
constexpr double kSignUpsPerPlayer = 3;
constexpr auto kSignUpPeriod = 1h;

constexpr size_t kMaxHouseholds = 200'000;
constexpr size_t kAdmissionsPerSweep = 1024;

// Bytes on their way in or out. Ordinary play stays within the first, which is granted however full the server is.
constexpr size_t kSafeBytesPerConnection = 64 << 10;
constexpr size_t kMaxBytesPerConnection = kMaxReplyBytes + (2 << 20);
constexpr size_t kMaxBytesInAll = 256 << 20;

}  // namespace

Subscription Doorkeeper::Admit(const std::string& name) {
  if (++admissions_ % kAdmissionsPerSweep == 0) ForgetQuietHouseholds();
  // A full table turns away only households that it does not know yet.
  if (households_.size() >= kMaxHouseholds && !households_.contains(name)) return {};
  // Used only for a new name; a known household keeps what it has spent. With 4 players, 12
  // sign-ups are granted, and grow back within an hour.
  const Household newcomer{.passwords = {kPasswordGuesses, kPasswordPeriod},
                           .signUps = {kSignUpsPerPlayer * static_cast<double>(playersPerHousehold_), kSignUpPeriod}};
  Household& household = households_.try_emplace(name, newcomer).first->second;
  if (household.connections >= playersPerHousehold_) return {};
  ++household.connections;
  // The reference holds because a map does not move its entries, and a sweep spares those with
  // connections.
  return Subscription([&household] { --household.connections; });
}

bool Doorkeeper::Allows(const std::string& name, RequestKind kind) {
  using enum RequestKind;
  if (kind == SocialLogIn) return households_.at(name).passwords.TrySpendOne();
  const bool signsUp = kind == SignInAnonymously || kind == SignInWithCredential || kind == CreateSocialAccount;
  return !signsUp || households_.at(name).signUps.TrySpendOne();
}

bool Doorkeeper::MayKeep(size_t before, size_t after) {
  // The total changes even when the answer is false, so the caller must still give the bytes back,
  // as Peer::Close does.
  keptBytes_ = keptBytes_ - before + after;
  if (after <= before || after <= kSafeBytesPerConnection) return true;
  return after <= kMaxBytesPerConnection && keptBytes_ <= kMaxBytesInAll;
}

void Doorkeeper::ForgetQuietHouseholds() {
  std::erase_if(households_, [](const auto& entry) {
    const Household& household = entry.second;
    // Forgetting a household that is still short would hand it full allowances on its return.
    return household.connections == 0 && household.passwords.IsFull() && household.signUps.IsFull();
  });
}

}  // namespace yumblet::cloud
