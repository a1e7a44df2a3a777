#include "cloud/store/postgres_store.h"
#include "support/cloud/network_fixture.h"
#include "support/cloud/private_postgres.h"
#include "support/cloud/raw_socket.h"

namespace yumblet::cloud {
namespace {

int CodeOf(const Json& reply) { return reply.value("/error/code"_json_pointer, kSucceeded); }

const Json kSignUp = {{"id", 1}, {"op", "signInAnonymously"}};

// A client of the attacker's own, which says whatever it likes.
struct Intruder {
  RawSocket socket;
  std::string token;

  int Listen(uint64_t listener, const std::string& path = "players") {
    Json request = {{"id", listener}, {"op", "listen"}, {"token", token}, {"path", path}, {"listener", listener}};
    if (path == "players") request.update({{"orderByChild", "totalExp"}, {"last", 50}});
    return CodeOf(socket.Ask(request));
  }
  int Unlisten(uint64_t listener) {
    return CodeOf(socket.Ask({{"id", 100 + listener}, {"op", "unlisten"}, {"listener", listener}}));
  }
};

// The attacks of a client of its own, on a server on each kind of store.
class HostileClientTest : public NetworkTest, public testing::WithParamInterface<std::string> {
 protected:
  void ServeOnStore(const ServerOptions& options) {
    Serve(options, postgres_ ? OpenPostgresStore(postgres_->ConnectionText()) : nullptr);
  }

  // Connects, claiming to come from the address, and signs in as a new player or as the one of that token.
  Intruder From(const std::string& address, std::string token = "") {
    RawSocket socket(url_.port);
    EXPECT_TRUE(socket.Upgrade("X-Forwarded-For: " + address + "\r\n"));
    if (token.empty()) token = socket.Ask(kSignUp).at("/value/token"_json_pointer);
    return {std::move(socket), std::move(token)};
  }

  std::optional<PrivatePostgres> postgres_ =
      GetParam() == "Postgres" ? std::optional<PrivatePostgres>(std::in_place, folder_.Path()) : std::nullopt;
};
INSTANTIATE_TEST_SUITE_P(Cloud, HostileClientTest, testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(HostileClientTest, LeaderboardListenersAreLimitedForEachAccountAndAddress) {
  ServeOnStore({.isBehindProxy = true, .playersPerAddress = 100});
  Intruder ann = From("192.0.2.1");
  EXPECT_EQ(ann.Listen(1), kSucceeded);
  EXPECT_EQ(ann.Listen(2), kSucceeded);
  Intruder annAgain = From("192.0.2.1", ann.token);
  EXPECT_EQ(annAgain.Listen(1), kLimitExceeded) << "a second connection of the same account";
  Intruder annElsewhere = From("198.51.100.1", ann.token);
  EXPECT_EQ(annElsewhere.Listen(1), kLimitExceeded) << "the same account from another address";

  Intruder bob = From("192.0.2.1");
  EXPECT_EQ(bob.Listen(1), kSucceeded);
  EXPECT_EQ(bob.Listen(2), kSucceeded);
  Intruder cid = From("192.0.2.1");
  EXPECT_EQ(cid.Listen(1), kLimitExceeded) << "a new account from an address that has its share";
  EXPECT_EQ(cid.Listen(2, "players/anybody"), kSucceeded) << "listeners of other nodes";
  Intruder dan = From("198.51.100.2");
  EXPECT_EQ(dan.Listen(1), kSucceeded);

  EXPECT_EQ(ann.Unlisten(1), kSucceeded);
  EXPECT_EQ(cid.Listen(1), kSucceeded);
  EXPECT_EQ(annAgain.Listen(1), kLimitExceeded);
}

// Each listener is read and spelled afresh at every change of what it hears, so many accounts of one address, or one
// account from many, must not hold more than their share, whatever they listen to.
TEST_P(HostileClientTest, ListenersAreLimitedForEachAccountAndAddress) {
  // An address has four listeners for each of the players that it may hold.
  ServeOnStore({.isBehindProxy = true, .playersPerAddress = 20});
  const auto profile = [](uint64_t listener) { return fmt::format("players/p{}", listener); };
  Intruder ann = From("192.0.2.1"), bob = From("192.0.2.1"), cid = From("192.0.2.1");
  for (uint64_t listener = 1; listener <= 64; ++listener) EXPECT_EQ(ann.Listen(listener, profile(listener)), 0);
  Intruder annElsewhere = From("198.51.100.1", ann.token);
  EXPECT_EQ(annElsewhere.Listen(1, profile(1)), kLimitExceeded) << "the account's share is a connection's";
  for (uint64_t listener = 1; listener <= 16; ++listener) EXPECT_EQ(bob.Listen(listener, profile(listener)), 0);
  EXPECT_EQ(bob.Listen(17, profile(17)), kLimitExceeded) << "the address's share";
  EXPECT_EQ(cid.Listen(1, profile(1)), kLimitExceeded) << "another account of the same address";
  EXPECT_EQ(bob.Listen(16, profile(99)), kSucceeded) << "one that replaces another";

  EXPECT_EQ(ann.Unlisten(1), kSucceeded);
  EXPECT_EQ(annElsewhere.Listen(1, profile(1)), kSucceeded);
  EXPECT_EQ(cid.Listen(1, profile(1)), kSucceeded);
  EXPECT_EQ(cid.Listen(2, profile(2)), kLimitExceeded);
}

TEST_P(HostileClientTest, EveryLeaderboardListenerHearsAChangeInTheSameWords) {
  ServeOnStore({.isBehindProxy = true});
  Intruder ann = From("192.0.2.1"), bob = From("198.51.100.1");
  ASSERT_EQ(ann.Listen(1), kSucceeded);
  ASSERT_EQ(bob.Listen(7), kSucceeded);
  const Json account = ann.socket.Ask({{"id", 2}, {"op", "getAccount"}, {"token", ann.token}});
  const std::string profile = "players/" + account.at("/value/userId"_json_pointer).get<std::string>();
  ann.socket.SendBytes(RawSocket::Frame(
      Json{{"id", 3}, {"op", "update"}, {"token", ann.token}, {"body", {{profile + "/totalExp", 5}}}}.dump()));

  const std::string toAnn = ann.socket.Receive().value(), toBob = bob.socket.Receive().value();
  EXPECT_EQ(CodeOf(Json::parse(ann.socket.Receive().value())), kSucceeded) << "the update's own answer comes last";
  EXPECT_TRUE(toAnn.starts_with(R"({"id":1,)")) << toAnn;
  EXPECT_TRUE(toBob.starts_with(R"({"id":7,)")) << toBob;
  EXPECT_EQ(toAnn.substr(toAnn.find(',')), toBob.substr(toBob.find(',')));
  EXPECT_EQ(Json::parse(toBob).at("value"), Json::parse(R"({")" + profile.substr(8) + R"(":{"totalExp":5}})"));
}

TEST_P(HostileClientTest, OnlyTheProxyNamesTheClientsAddress) {
  // The proxy is another machine, so whoever connects from here speaks for itself, whatever it claims.
  ServeOnStore({.isBehindProxy = true, .proxyAddress = "192.0.2.9", .playersPerAddress = 2});
  Intruder first = From("198.51.100.1"), second = From("198.51.100.2");
  EXPECT_FALSE(RawSocket(url_.port).Upgrade("X-Forwarded-For: 198.51.100.3\r\n"));
  // Two sign-ups are behind them, and six are this address's share.
  for (int signUp = 2; signUp < 6; ++signUp) EXPECT_EQ(CodeOf((signUp % 2 ? first : second).socket.Ask(kSignUp)), 0);
  EXPECT_EQ(CodeOf(first.socket.Ask(kSignUp)), kLimitExceeded);

  // From the proxy itself, each client counts by the address that it names.
  ServeOnStore({.isBehindProxy = true, .playersPerAddress = 2});
  Intruder a = From("198.51.100.1"), b = From("198.51.100.2"), c = From("198.51.100.3");
  EXPECT_EQ(CodeOf(c.socket.Ask(kSignUp)), kSucceeded);
}

}  // namespace
}  // namespace yumblet::cloud
