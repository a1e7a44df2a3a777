/*
 * Runs clients, the server and its store against each other over local connections, and takes the
 * server, the database or the line away in between. Most tests begin with the fixture's server,
 * which server_.reset() takes down and Serve brings back, while CloudFile reads and writes the
 * stored data without going through the client. Outcomes are compared as codes, with kSucceeded
 * for success. Where a test needs something that the client itself would not send, a raw socket or
 * a bare TLS handshake takes its place.
 */
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>

#include "base/files.h"
#include "base/strings.h"
#include "cloud/net/event_loop.h"
#include "cloud/store/postgres_store.h"
#include "support/cloud/network_fixture.h"
#include "support/cloud/private_postgres.h"
#include "support/cloud/raw_socket.h"
#include "support/cloud/server_process.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Ends when the node has a value.
class Arrival {
 public:
  // The callback owns a copy of the promise, and Wait learns the result through heard_, so both
  // must stand for one outcome.
  explicit Arrival(const Query& node)
      : listening_(node.OnValueChanged([heard = heard_](const ListenerEvent& event) {
          // An error settles the promise too, so Wait returns its code instead of waiting for a
          // value. An event without a value settles nothing.
          if (event.error) heard.Fail(*event.error);
          if (event.snapshot.Exists()) heard.Succeed();
        })) {}

  int Wait() const { return Outcome(heard_.GetTask()); }

 private:
  // Must be declared before listening_, because members are initialized in this order and the
  // callback copies heard_.
  Promise<> heard_;
  Subscription listening_;
};

TEST(Url, TakesOnlySafeAddressesAndQuotesNone) {
  // The host is put in lower case, and the missing port and path are filled in, with 443 for wss.
  EXPECT_EQ(Url::Parse("wss://Cloud.Example.com").Whole(), "wss://cloud.example.com:443/");
  EXPECT_EQ(Url::Parse("ws://[::1]:7420/a?key=secret").Whole(), "ws://[::1]:7420/a?key=secret");
  EXPECT_EQ(Url::Parse("ws://localhost/secret").Origin(), "ws://localhost:80");
  // The word stands in turn for a host, a port, a password and a path, and the error must not
  // repeat it from any of these places.
  for (const char* text : {"secret", "https://secret", "wss://", "wss://a:secret", "wss://a:70000", "wss://[secret]",
                           "wss://me:secret@a", "wss://a/secret\r\nHost: b", "ws://secret.example.com",
                           "ws://127.0.0.1.secret.example.com", "ws://192.0.2.1"}) {
    EXPECT_THAT([&] { Url::Parse(text); }, testing::ThrowsMessage<std::invalid_argument>(Not(HasSubstr("secret"))))
        << text;
  }
}

// A peer answers a bad request at once, by posting from the loop's own thread, and whoever calls next must come after.
TEST(EventLoop, WhatAnActionPostsRunsBeforeTheNextCall) {
  EventLoop loop;
  std::vector<int> order;
  for (int round = 0; round < 2000; ++round) {
    // The outer action posts from within the loop, and the second Call comes from this thread
    // straight after. If it could overtake the posted action, -1 would stand before the round's
    // number.
    loop.Call([&] { loop.Post([&order, round] { order.push_back(round); }); });
    loop.Call([&order] { order.push_back(-1); });
  }
  // Each round leaves two entries, so round 3 has its 3 at index 6 and its -1 at index 7.
  for (int round = 0; round < 2000; ++round) {
    ASSERT_EQ(order.at(2 * round), round);
    ASSERT_EQ(order.at(2 * round + 1), -1);
  }
  EXPECT_THAT([&] { loop.Call([] { throw std::runtime_error("The action's own fault"); }); },
              testing::ThrowsMessage<std::runtime_error>("The action's own fault"));
}

TEST_F(NetworkTest, CallsWaitAndListenersCarryOnAcrossARestart) {
  // Gives the address a path that the last check can look for in the log.
  url_.target = "/secret";
  const auto ann = SignedIn("ann");
  const Reference list = ann->Own().Child("list");
  Ears ears;
  const Subscription listening = list.OnChildAdded(ears.Hear());
  Subscription ending = list.OnValueChanged([](const ListenerEvent&) {});
  Await(list.Child("a").Set(1));

  server_.reset();
  // Ended while there is no server to tell, which must not disturb the other listener on the same
  // node.
  ending.End();
  // Both calls are made without a server and must wait for the next one. They set the same node,
  // so their order shows in its final value, 2.
  const AnyTask first = list.Child("c").Set(1);
  const AnyTask second = list.Child("c").Set(2);
  // Goes straight into the store while the server is down, so the listener can learn of b only by
  // catching up after the restart.
  CloudFile(file_).Write("player_private/" + ann->Id() + "/list/b", 1);
  EXPECT_FALSE(first.IsDone());
  Serve();
  EXPECT_EQ(Outcome(WhenAll({first, second})), kSucceeded);
  // The restart does not report a for a second time, and c is added once, with its first value,
  // although it ends as 2.
  EXPECT_THAT(ears.Take(), ElementsAre("a=1", "b=1", "c=1"));
  EXPECT_EQ(Await(list.Child("c").Get()).AsInteger(), 2);
  EXPECT_THAT(log_.Text(), testing::AllOf(HasSubstr("No connection"), Not(HasSubstr("secret"))));
}

TEST_F(NetworkTest, ACallFailsAfterTheLimitAndIsNeverSentLater) {
  // Leaves the sign-in in the folder of that name, so that Connect can use it below while no
  // server runs.
  SignedIn("ann");
  server_.reset();
  auto ann = Connect("ann", {.callLimit = 1500ms});
  const Arrival arrival(ann->Own().Child("gems"));
  EXPECT_EQ(Outcome(ann->Own().Child("gold").Set(1)), kUnavailable);

  Serve();
  // Written after gold has failed. Once gems arrives, the client is connected again, which is when
  // a call that it had kept would go out.
  CloudFile(file_).Write("player_private/" + ann->Id() + "/gems", 1);
  EXPECT_EQ(arrival.Wait(), kSucceeded) << "a listener waits without a limit";
  EXPECT_EQ(CloudFile(file_).Read("player_private/" + ann->Id() + "/gold"), nullptr);
}

TEST_F(NetworkTest, AClosingClientFinishesItsWorkButDoesNotWaitForALineThatIsDown) {
  // The client is a temporary that is destroyed at the end of this statement, so the task must be
  // finished by the next line, which does not wait.
  const AnyTask finished = SignedIn("ann")->Own().Child("gold").Set(1);
  EXPECT_TRUE(finished.Succeeded());
  server_.reset();
  // Here the temporary is destroyed with no server to reach, so its save ends as cancelled.
  const AnyTask save = Connect("ann")->Own().Child("gold").Set(2);
  EXPECT_EQ(Outcome(save), kCancelled);
}

// The raw socket stands for connections that the device gave up on, but whose messages still arrive.
TEST_F(NetworkTest, AWriteIsNeverAppliedTwiceNorAfterALaterOne) {
  auto ann = SignedIn("ann");
  const std::string gold = "player_private/" + ann->Id() + "/gold";
  // The token and the run come from the client's own files, so that the raw socket can repeat that
  // client's stamps.
  const std::string token = Json::parse(*ReadFile(folder_.Path() / "ann/sign_in.json")).at("token");
  const std::string run = Split(*ReadFile(folder_.Path() / "ann/runs.txt"), '\n').front();
  RawSocket oldLine(url_.port);
  ASSERT_TRUE(oldLine.Upgrade());
  // Sends -1, a value that the client never writes, so a stored -1 would show that a late message
  // was applied.
  const auto lingeringWrite = [&](int number) {
    const Json stamp = {{"runs", {run}}, {"number", number}};
    const Json reply =
        oldLine.Ask({{"id", 1}, {"op", "update"}, {"token", token}, {"body", {{gold, -1}}}, {"stamp", stamp}});
    return reply.value("/error/code"_json_pointer, kSucceeded);
  };

  // These three writes take the numbers 1, 2 and 3 of the run, and the second is refused.
  Await(ann->At(gold).Set(1));
  EXPECT_EQ(Outcome(ann->At("players/other").Set(2)), kPermissionDenied);
  Await(ann->At(gold).Set(3));
  // A number that was applied is answered with success but not applied again, or gold would no
  // longer be 3 below.
  EXPECT_EQ(lingeringWrite(1), kSucceeded) << "it was applied before";
  EXPECT_EQ(lingeringWrite(2), kUnavailable) << "it never was";
  EXPECT_EQ(lingeringWrite(3), kSucceeded);
  EXPECT_EQ(CloudFile(file_).Read(gold), 3);

  ann = Connect("ann");
  ann = Connect("ann");
  Await(ann->At(gold).Set(5));
  // The stamp still names the run read at the start, where number 4 was not used. It is refused
  // all the same, since the client has begun newer runs.
  EXPECT_EQ(lingeringWrite(4), kUnavailable) << "its run has ended";
  EXPECT_EQ(CloudFile(file_).Read(gold), 5);
}

TEST_F(NetworkTest, TlsNeedsATrustedCertificateForTheHostsName) {
  const fs::path certificate = folder_.Path() / "certificate.pem", key = folder_.Path() / "key.pem";
  // The certificate names localhost and no IP address, which the doubtful cases below depend on.
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=Test", "-addext",
                          "subjectAltName=DNS:localhost", "-out", certificate, "-keyout", key},
                         folder_.Path() / "openssl.log")
                .Wait(),
            0);
  Serve({.listen = {.certificate = certificate, .key = key}});
  const Url named = {true, "localhost", url_.port};
  const auto ann = SignedIn("ann", {.url = named, .trustedCertificates = certificate});
  // A TLS record holds at most 16,384 bytes, so this text takes at least 19 of them and has to be
  // put together again.
  const std::string text(300'000, 'x');
  Await(ann->Own().Set(text));
  EXPECT_EQ(Await(ann->Own().Get()).AsText(), text);

  // The first is not told to trust the certificate. The other two trust it, but reach the same
  // server under a host that it does not name.
  const RemoteOptions doubtful[] = {{.url = named},
                                    {.url = {true, "127.0.0.1", url_.port}, .trustedCertificates = certificate},
                                    {.url = {true, "127.1", url_.port}, .trustedCertificates = certificate}};
  for (RemoteOptions options : doubtful) {
    const LogSpy log;
    // A short limit makes each sign-in fail soon, and the loop repeats it until the handshake's
    // error is in the log.
    options.callLimit = 100ms;
    const auto device = Connect("bob", options);
    while (log.Text().empty()) ASSERT_EQ(Outcome(device->GetAuth().SignInAnonymously()), kUnavailable);
    EXPECT_THAT(log.Text(), HasSubstr("certificate verify failed")) << options.url.host;
  }
  // A plain WebSocket request gets no upgrade on a port that expects TLS.
  EXPECT_FALSE(RawSocket(url_.port).Upgrade());
}

// Whether a client that offers only these suites of TLS 1.2, or TLS 1.3, gets through the handshake.
bool ShakesHands(uint16_t port, const char* tls12Suites, bool isTls13 = false) {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  // With the same lowest and highest version, a refused TLS 1.2 suite cannot be hidden by a move
  // to TLS 1.3.
  SSL_CTX_set_min_proto_version(context.get(), isTls13 ? TLS1_3_VERSION : TLS1_2_VERSION);
  SSL_CTX_set_max_proto_version(context.get(), isTls13 ? TLS1_3_VERSION : TLS1_2_VERSION);
  // This list governs suites up to TLS 1.2, so a TLS 1.3 caller may leave it empty.
  if (!isTls13 && SSL_CTX_set_cipher_list(context.get(), tls12Suites) != 1) return false;
  const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
  // The descriptor still belongs to socket, which closes it after tls is freed, as locals are
  // destroyed in reverse order.
  SSL_set_fd(tls.get(), socket.Get());
  // The context does not ask for the certificate to be verified, so a self-signed one does not
  // fail the handshake.
  return SSL_connect(tls.get()) == 1;
}

TEST_F(NetworkTest, TlsOffersOnlySuitesWithForwardSecrecy) {
  const fs::path certificate = folder_.Path() / "certificate.pem", key = folder_.Path() / "key.pem";
  // The key is RSA because the suites tried below authenticate with RSA. With another kind of key
  // they would fail for that reason alone.
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Test", "-out",
                          certificate, "-keyout", key},
                         folder_.Path() / "openssl.log")
                .Wait(),
            0);
  Serve({.listen = {.certificate = certificate, .key = key}});
  EXPECT_TRUE(ShakesHands(url_.port, "", /*isTls13=*/true));
  EXPECT_TRUE(ShakesHands(url_.port, "ECDHE-RSA-AES128-GCM-SHA256"));
  EXPECT_TRUE(ShakesHands(url_.port, "ECDHE-RSA-CHACHA20-POLY1305"));
  // The first two use RSA for the key exchange itself. The third also offers a DHE suite, which
  // must be refused as well.
  for (const char* suites : {"AES128-SHA", "AES256-GCM-SHA384", "DHE-RSA-AES128-SHA:AES128-SHA256"}) {
    EXPECT_FALSE(ShakesHands(url_.port, suites)) << suites;
  }
}

TEST_F(NetworkTest, ListenersOutlastACrashOfPostgresAndMissNothing) {
  PrivatePostgres postgres(folder_.Path());
  // Each call opens another store on the same database, either for a server or for a write that
  // goes past it.
  const auto open = [&] { return OpenPostgresStore(postgres.ConnectionText()); };
  Serve({}, open());
  const auto ann = SignedIn("ann");
  const std::string own = "player_private/" + ann->Id();
  const Arrival first(ann->At(own + "/first")), second(ann->At(own + "/second"));
  // Lets the client settle both listeners before the database goes down, so that what follows
  // tests their recovery.
  ann->WaitUntilIdle();

  postgres.Stop();
  EXPECT_EQ(Outcome(ann->At(own + "/gold").Set(1)), kUnavailable);
  postgres.Start();
  // Does not pass through the server, which has to find out from the database after its crash.
  CloudFile(open()).Write(own + "/first", 1);
  EXPECT_EQ(first.Wait(), kSucceeded);

  postgres.Stop();
  // This server is new and starts while its database is down, so the second listener has to
  // survive both losses.
  Serve({}, open());
  EXPECT_EQ(Outcome(ann->At(own).Get()), kUnavailable) << "the server is back before its database";
  postgres.Start();
  CloudFile(open()).Write(own + "/second", 1);
  EXPECT_EQ(second.Wait(), kSucceeded);
  // The server must go before postgres, a local that would otherwise be destroyed while the
  // fixture's server still uses it.
  server_.reset();
}

TEST_F(NetworkTest, TheProgramLosesNoSaveWhenItIsKilledOrStopped) {
  const PrivatePostgres postgres(folder_.Path());
  ::setenv("YUMBLET_POSTGRES", postgres.ConnectionText().c_str(), true);
  // The bare --postgres carries no connection text, which is why the environment variable is set
  // first.
  for (const std::string& store : {"--sqlite=" + file_.string(), std::string("--postgres")}) {
    ServerProcess server(folder_.Path(), {store, "--newest-version=9.1"});
    // Names the device "sqlite" or "postgr", so that each store gets a sign-in of its own.
    const auto ann = SignedIn(store.substr(2, 6), {.url = server.GetUrl()});
    EXPECT_EQ(Await(ann->At("_newest_version_android").Get()).AsText(), "9.1");
    std::vector<AnyTask> saves;
    for (const int signal : {SIGKILL, SIGTERM}) {
      for (int i = 0; i < 100; ++i)
        saves.push_back(ann->Own().Update({{fmt::format("k{}", saves.size()), 1}, {"last", saves.size()}}));
      // Waits for the eleventh save of the round, at index 10 and then 110, so the signal comes
      // when up to 89 others may be unanswered.
      saves[saves.size() - 90].Wait();
      // SIGTERM must end in an orderly exit with 0, while SIGKILL shows as 128 + 9 = 137.
      EXPECT_EQ(server.Process().Stop(signal), signal == SIGTERM ? 0 : 128 + SIGKILL) << server.Process().Output();
      server.Start();
    }
    EXPECT_EQ(Outcome(WhenAll(saves)), kSucceeded);
    const Snapshot saved = Await(ann->Own().Get());
    // The 200 saves leave k0 to k199 and "last", 201 children in all. A final 199 in "last" shows
    // that no older save was applied after the newest.
    EXPECT_EQ(saved.Children().size(), saves.size() + 1);
    EXPECT_EQ(saved.Child("last").AsInteger(), saves.size() - 1);
  }
}

TEST_F(NetworkTest, TheProgramRefusesUnsoundOptionsAndRepeatsNoSecret) {
  const std::string sqlite = "--sqlite=" + file_.string();
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{sqlite, "--listen=192.0.2.1"}, "needs a certificate"},
      {{sqlite, fmt::format("--port={}", url_.port)}, "Cannot listen"},
      {{sqlite, "--certificate=missing.pem"}, "--key"},
      {{sqlite, "--behind-proxy=proxy.example"}, "IP address"},
      {{sqlite, "--certificate=missing.pem", "--key=missing.pem"}, "not a readable certificate"},
      {{"--postgres=host=/nowhere password=secret"}, "PostgreSQL"},
      {{"--postgres=password=my secret"}, "malformed"},
      {{"--postgres=postgres://localhost:secret/word@localhost/cloud"}, "PostgreSQL"},
      {{"--postgres", "host=/nowhere", "password=secret"}, "no option"},
  };
  for (auto [command, complaint] : cases) {
    command.insert(command.begin(), BuildFolder() / "yumblet-cloud");
    ChildProcess program(command, folder_.Path() / "log");
    // An exit code of 1 or 2 is a refusal by the program itself, unlike an end by a signal.
    EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2));
    EXPECT_THAT(program.Output(), testing::AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
  }
}

}  // namespace
}  // namespace yumblet::cloud
