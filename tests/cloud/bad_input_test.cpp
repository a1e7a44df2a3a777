#include <thread>

#include "cloud/wire.h"
#include "support/cloud/network_fixture.h"
#include "support/cloud/raw_socket.h"

namespace yumblet::cloud {
namespace {

const Json kVersionRequest = {{"id", 1}, {"op", "get"}, {"path", "_newest_version_android"}};

int CodeOf(const Json& reply) { return reply.value("/error/code"_json_pointer, kSucceeded); }

std::string Repeated(const std::string& text, size_t times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// Whatever the intruder does, a bystander goes on saving.
class BadInputTest : public NetworkTest {
 protected:
  void TearDown() override { EXPECT_EQ(Outcome(bystander_->Own().Child("gold").Set(1)), kSucceeded); }

  RawSocket Intruder(const std::string& headers = "") {
    RawSocket socket(url_.port);
    EXPECT_TRUE(socket.Upgrade(headers));
    return socket;
  }

  const std::unique_ptr<Device> bystander_ = SignedIn("bystander");
};

TEST_F(BadInputTest, WhatCannotBeAnsweredClosesTheConnection) {
  const std::string head = R"({"id":1,"op":"update","body":)";
  const std::pair<const char*, std::string> cases[] = {
      {"no frame", std::string(64, '\xff')},
      {"no mask", "\x81\x02{}"},
      {"a huge frame", RawSocket::Frame("{", uint64_t{1} << 40)},
      {"a long frame", RawSocket::Frame(std::string(kMaxRequestBytes + 1, ' '))},
      {"nothing", RawSocket::Frame("")},
      {"no JSON", RawSocket::Frame("{\"id\":1,")},
      {"no UTF-8", RawSocket::Frame("{\"id\":1,\"op\":\"\xff\"}")},
      {"no map", RawSocket::Frame("[1]")},
      {"no id", RawSocket::Frame(R"({"id":-1,"op":"get"})")},
      {"deep JSON", RawSocket::Frame(head + std::string(500'000, '[') + std::string(500'000, ']') + "}")},
      {"deep JSON behind a quotation mark",
       RawSocket::Frame(head + R"(["\"",)" + Repeated("[", 99) + Repeated("]", 100) + "}")},
      {"countless values", RawSocket::Frame(head + "[" + Repeated("{},", 100'000) + "0]}")},
  };
  for (const auto& [what, bytes] : cases) {
    RawSocket intruder = Intruder();
    intruder.SendBytes(bytes);
    EXPECT_EQ(intruder.Receive(), std::nullopt) << what;
  }
  EXPECT_FALSE(RawSocket(url_.port).Upgrade("Padding: " + std::string(100'000, 'x') + "\r\n"));
}

TEST_F(BadInputTest, ABadRequestGetsAnErrorAndTheConnectionGoesOn) {
  const std::string own = "player_private/" + bystander_->Id();
  const std::pair<Json, int> cases[] = {
      {{{"op", "dropTables"}}, kInvalidRequest},
      {{{"op", 3}}, kInvalidRequest},
      {{{"op", "get"}, {"path", {1}}}, kInvalidRequest},
      {{{"op", "get"}, {"path", "players"}, {"last", -1}}, kInvalidRequest},
      {{{"op", "get"}, {"path", "players"}, {"last", 1e300}}, kInvalidRequest},
      {{{"op", "listen"}, {"path", "players/a"}, {"startKey", std::string(1000, 'x')}}, kInvalidRequest},
      {{{"op", "update"}}, kInvalidRequest},
      {{{"op", "update"}, {"body", {{own, 1}}}, {"stamp", {{"runs", Json::array()}, {"number", 1}}}}, kInvalidRequest},
      {{{"op", "socialLogIn"}, {"body", {{"name", 1}}}}, kInvalidRequest},
      {{{"op", "get"}, {"path", ".accounts/" + bystander_->Id()}}, kInvalidRequest},
      {{{"op", "get"}, {"path", own}}, kPermissionDenied},
      {{{"op", "get"}, {"path", own}, {"token", bystander_->Id()}}, kUnknownDevice},
      {{{"op", "update"}, {"body", {{own, 1}}}, {"token", "' OR 1=1 --"}}, kUnknownDevice},
  };
  RawSocket intruder = Intruder();
  for (auto [request, code] : cases) {
    request["id"] = 7;
    EXPECT_EQ(CodeOf(intruder.Ask(request)), code) << request;
  }
  EXPECT_EQ(CodeOf(intruder.Ask(kVersionRequest)), kSucceeded);
}

TEST_F(BadInputTest, AFloodIsAnsweredInTurnWithOthers) {
  constexpr int kRequests = 3000;
  RawSocket intruder = Intruder();
  const std::jthread flood([&] { intruder.SendBytes(Repeated(RawSocket::Frame(kVersionRequest.dump()), kRequests)); });
  for (int answers = 0; answers < kRequests; ++answers) {
    ASSERT_TRUE(intruder.Receive());
    if (answers % 500 == 0) Await(bystander_->Own().Child("gold").Set(answers));
  }
}

TEST_F(BadInputTest, AClientThatNeverReadsIsDropped) {
  constexpr int kListeners = 16;
  constexpr int kChanges = 4;
  RawSocket intruder = Intruder();
  const Json token = intruder.Ask({{"id", 1}, {"op", "signInAnonymously"}}).at("value").at("token");
  const std::string path = "player_public_read/" + bystander_->Id();
  for (int id = 1; id <= kListeners; ++id) {
    intruder.Ask({{"id", id}, {"op", "listen"}, {"token", token}, {"path", path}, {"listener", id}});
  }
  for (int change = 0; change < kChanges; ++change) Await(bystander_->At(path).Set(std::string(400'000, 'a' + change)));
  int heard = 0;
  while (heard < kListeners * kChanges && intruder.Receive()) ++heard;
  EXPECT_LT(heard, kListeners * kChanges);
}

TEST_F(BadInputTest, GuessesAccountsAndConnectionsAreLimitedForEachAddress) {
  Serve({.isBehindProxy = true, .playersPerAddress = 2});
  // The first address is the client's own claim. All of one IPv6 network count as one.
  const auto from = [this](const std::string& address) {
    return Intruder("X-Forwarded-For: 192.0.2.1, " + address + "\r\n");
  };
  const Json guess = {{"id", 1}, {"op", "socialLogIn"}, {"body", {{"name", "Gardener"}, {"password", "a wild guess"}}}};
  const Json signUp = {{"id", 1}, {"op", "signInAnonymously"}};
  RawSocket first = from("2001:db8::1"), second = from("2001:db8::2"), elsewhere = from("198.51.100.7");

  for (const auto& [request, allowed, code] :
       {std::tuple<Json, int, int>{guess, 10, kWrongPassword}, {signUp, 6, kSucceeded}}) {
    for (int i = 0; i < allowed; ++i) EXPECT_EQ(CodeOf(first.Ask(request)), code);
    EXPECT_EQ(CodeOf(second.Ask(request)), kLimitExceeded);
    EXPECT_EQ(CodeOf(elsewhere.Ask(request)), code);
  }
  EXPECT_EQ(from("2001:db8::3").Receive(), std::nullopt);
}

TEST_F(BadInputTest, WithoutAProxyAClientCannotNameItsOwnAddress) {
  Serve({.playersPerAddress = 2});
  bystander_->WaitUntilIdle();
  const RawSocket silent(url_.port);
  EXPECT_FALSE(RawSocket(url_.port).Upgrade("X-Forwarded-For: 192.0.2.1\r\n"));
}

}  // namespace
}  // namespace yumblet::cloud
