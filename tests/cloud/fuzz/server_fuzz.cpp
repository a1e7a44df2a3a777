// Feeds a server's end of one connection, with the real service behind it. Each line of the input is one message. The
// tokens "ann" and "bob" are those of two players of the same names; "access" is that of a social account.

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "cloud/server/peer.h"
#include "cloud/service/documents.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"
#include "cloud/service/service.h"
#include "cloud/wire.h"

namespace yumblet::cloud {
namespace {

constexpr size_t kMaxMessages = 12;

void Require(bool condition) {
  if (!condition) std::abort();
}

class MemoryStore final : public Store, private Transaction {
 public:
  MemoryStore() {
    Documents documents(*this);
    for (const char* player : {"ann", "bob"}) {
      documents.Put({kAccounts, player}, {{"created", 0}});
      documents.Put({kDeviceTokens, HashToken(player)}, player);
    }
    documents.Put({kSocialAccounts, "social"}, {{"name", "Social"}, {kSocialAccountRank, 1}, {"passwordHash", ""}});
    documents.Put({kAccessTokens, HashToken("access")}, "social");
  }

  void Transact(Access access, const std::function<void(Transaction&)>& work) override {
    access_ = access;
    work(*this);
  }
  ForeignWrites TakeForeignWrites() override { return {}; }

 private:
  // PostgreSQL would fail everybody's batch for a key that is not text, or for a write where none was announced.
  static void CheckKey(const DocumentKey& key) { Require(IsPrintable(key.collection) && IsPrintable(key.id)); }

  std::optional<std::string> Get(const DocumentKey& key) override {
    CheckKey(key);
    return bodies_.contains(key) ? std::optional(bodies_.at(key)) : std::nullopt;
  }

  void Put(const DocumentKey& key, const std::string& body, std::optional<int64_t>) override {
    Erase(key);
    bodies_[key] = body;
  }

  void Erase(const DocumentKey& key) override {
    CheckKey(key);
    Require(access_ == Access::Write);
    // Nobody has this player's token.
    Require(key.id != "_alien" || !bodies_.contains(key));
    bodies_.erase(key);
  }

  std::vector<StoredDocument> Highest(const std::string& collection, size_t count) override {
    std::vector<StoredDocument> documents;
    for (const auto& [key, body] : bodies_) {
      if (key.collection == collection && documents.size() < count) documents.push_back({key.id, body});
    }
    return documents;
  }

  void Expect(const std::function<std::set<DocumentKey>()>& keys) override {
    for (const DocumentKey& key : keys()) CheckKey(key);
  }

  Access access_ = Access::Write;
  std::map<DocumentKey, std::string> bodies_;
};

struct CheckingSocket final : WebSocket {
  void Read() override {}
  void Close() override { isClosed = true; }
  void Send(Pieces message) override {
    std::string whole;
    for (const auto& piece : message) whole += *piece;
    Require(DecodeReply(whole).has_value());
    ++replies;
  }

  bool isClosed = false;
  size_t replies = 0;
};

void Feed(std::string_view input) {
  static EventLoop loop;
  // No input may fail a batch, which other players' requests share, or throw where nobody expects it.
  const Subscription watching = Log::Listen([](LogLevel level, std::string_view) { Require(level < LogLevel::Error); });
  Service service(
      std::make_unique<MemoryStore>(),
      {.clock = [] { return DateTime{639'000'000'000'000'000}; }, .seed = 1, .passwordCost = PasswordCost::Cheapest});
  Doorkeeper doorkeeper(1);
  const Peer::Surroundings surroundings{loop, service, doorkeeper, false, {}, [](const auto&) {}};
  const auto socket = std::make_shared<CheckingSocket>();
  const auto peer = std::make_shared<Peer>(surroundings);

  size_t messages = 0;
  loop.Call([&] {
    peer->Start(socket, "127.0.0.1");
    peer->OnOpen("");
    for (const std::string& message : Split(input, '\n')) {
      if (socket->isClosed || messages == kMaxMessages) break;
      peer->OnMessage(message);
      ++messages;
    }
  });
  service.WaitUntilIdle();
  loop.Call([&] {
    Require(socket->isClosed || socket->replies >= messages);
    peer->Close();
  });
}

}  // namespace
}  // namespace yumblet::cloud

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yumblet::cloud::Feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
