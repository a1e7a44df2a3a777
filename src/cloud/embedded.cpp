#include "cloud/embedded.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "cloud/auth.h"
#include "cloud/error.h"
#include "cloud/service/documents.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"
#include "cloud/service/service.h"
#include "cloud/store/sqlite_store.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;

// Keeps a damaged file, and its log, where somebody may yet read them together, and makes room for a new one. The
// index that SQLite keeps beside them is made anew from the log.
bool SetDamagedFileAside(const fs::path& file) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}.damaged{}", file.string(), number);
    if (fs::exists(aside, error) || fs::exists(aside + "-wal", error)) continue;
    fs::rename(file, aside, error);
    if (error) {
      Log::Error("Cannot set the damaged {} aside: {}", file.string(), error.message());
      return false;
    }
    if (const fs::path log = file.string() + "-wal"; fs::exists(log, error)) fs::rename(log, aside + "-wal", error);
    fs::remove(file.string() + "-shm", error);
    Log::Warning("{} was damaged, and has been set aside as {}", file.string(), aside);
    return true;
  }
}

// An id such as the cloud makes, which is a key of every path that names the player.
bool IsAccountId(const std::string& id) {
  constexpr size_t kMaxLength = 64;
  return !id.empty() && id.size() <= kMaxLength &&
         std::ranges::all_of(id, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

// The device's sign-in, when it names an account and holds its token.
std::optional<Json> KeptSignIn(const fs::path& deviceFolder) {
  const auto text = ReadFile(deviceFolder / kSignInFile);
  if (!text) return std::nullopt;
  Json account = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  const bool isWhole = account.is_object() && account.contains("userId") && account["userId"].is_string() &&
                       IsAccountId(account["userId"]) && account.contains("token") && account["token"].is_string();
  return isWhole ? std::optional(std::move(account)) : std::nullopt;
}

// A cloud on the device whose file is new, empty or was set aside has lost the account that the device is signed in
// to. The device's sign-in is then all that is left of it, and the cloud takes the account back under the same id,
// with the same token, so that the game can hand it the device's save. An account that the cloud still has is never
// touched.
void TakeBackSignedInAccount(Store& store, const fs::path& deviceFolder, const Clock& clock) {
  const auto kept = KeptSignIn(deviceFolder);
  if (!kept) return;
  const std::string& userId = kept->at("userId").get_ref<const std::string&>();
  bool isTakenBack = false;
  store.Transact(Access::Write, [&](Transaction& transaction) {
    Documents documents(transaction);
    isTakenBack = documents.Get({kAccounts, userId}).is_null();
    if (!isTakenBack) return;
    Json account = {{"created", clock().ticks}};
    for (const char* key : {"socialId", "name"}) {
      if (kept->contains(key) && kept->at(key).is_string()) account[key] = kept->at(key);
    }
    documents.Put({kAccounts, userId}, std::move(account));
    documents.Put({kDeviceTokens, HashToken(kept->at("token"))}, userId);
  });
  if (isTakenBack) Log::Warning("The cloud did not know the account {} of this device, and has taken it back", userId);
}

// Remembers why the store last failed, so that a full disk or a folder that cannot be written is told as that.
class WatchedStore final : public Store {
 public:
  WatchedStore(std::unique_ptr<Store> inner, std::shared_ptr<std::atomic<StoreFault>> fault)
      : inner_(std::move(inner)), fault_(std::move(fault)) {}

  void Transact(Access access, const std::function<void(Transaction&)>& work) override {
    try {
      inner_->Transact(access, work);
      fault_->store(StoreFault::Other);
    } catch (const StoreError& error) {
      fault_->store(error.Fault());
      throw;
    }
  }

  ForeignWrites TakeForeignWrites() override { return inner_->TakeForeignWrites(); }

 private:
  std::unique_ptr<Store> inner_;
  std::shared_ptr<std::atomic<StoreFault>> fault_;
};

// The service calls every failure of its store unavailable, as a cloud over the network must. On the device, the
// player can do something about these.
std::optional<TaskError> DiskErrorOf(StoreFault fault, const fs::path& folder) {
  if (fault == StoreFault::DiskFull)
    return TaskError{kDiskFull, "There is no room left on the disk to save your progress"};
  if (fault == StoreFault::ReadOnly) {
    return TaskError{kFolderReadOnly,
                     fmt::format("The folder {} cannot be written, so your progress cannot be saved", folder.string())};
  }
  if (fault == StoreFault::Damaged)
    return TaskError{kCloudDamaged, "The game's save on this computer has been damaged"};
  return std::nullopt;
}

class EmbeddedCloud final : public Transport {
 public:
  explicit EmbeddedCloud(const ClientOptions& options)
      : wasRebuilt_(IsDamagedCloudFile(options.cloudFile, options.lockTimeout) &&
                    SetDamagedFileAside(options.cloudFile)),
        folder_(fs::absolute(options.cloudFile).parent_path()),
        service_(OpenStore(options),
                 {.clock = CloudClock(options), .seed = options.seed, .passwordCost = options.passwordCost}) {}
  ~EmbeddedCloud() override { service_.WaitUntilIdle(); }

  void Send(Request request, ReplyHandler handler) override {
    connection_->Send(std::move(request),
                      [fault = fault_, folder = folder_, handler = std::move(handler)](const Reply& reply) {
                        if (!reply.error || reply.error->code != kUnavailable) return handler(reply);
                        const auto diskError = DiskErrorOf(fault->load(), folder);
                        if (!diskError) return handler(reply);
                        Reply told = reply;
                        told.error = diskError;
                        handler(told);
                      });
  }
  void WaitUntilIdle() override { service_.WaitUntilIdle(); }
  CloudFacts Facts() const override { return {.isOnDevice = true, .wasRebuilt = wasRebuilt_}; }

 private:
  static Clock CloudClock(const ClientOptions& options) {
    return options.cloudClock ? options.cloudClock : options.clock;
  }

  std::unique_ptr<Store> OpenStore(const ClientOptions& options) {
    auto store = std::make_unique<WatchedStore>(OpenSqliteStore(options.cloudFile, options.lockTimeout), fault_);
    try {
      TakeBackSignedInAccount(*store, options.deviceFolder, CloudClock(options));
    } catch (const StoreError& error) {
      // The first request meets the same trouble, and tells the player.
      Log::Warning("Cannot look for the account of this device: {}", error.what());
    }
    return store;
  }

  const bool wasRebuilt_;
  const fs::path folder_;
  const std::shared_ptr<std::atomic<StoreFault>> fault_ = std::make_shared<std::atomic<StoreFault>>();
  Service service_;
  std::unique_ptr<Transport> connection_ = service_.Connect();
};

}  // namespace

std::unique_ptr<Transport> OpenEmbeddedCloud(const ClientOptions& options) {
  return std::make_unique<EmbeddedCloud>(options);
}

}  // namespace yumblet::cloud
