/*
 * Runs the cloud as a server until SIGTERM or SIGINT. Declare fills an Options, main adds what
 * only the parser knows, and Serve opens a store, furnishes it, hands it to the service and puts
 * the server in front. The main thread then merely waits for a stop signal, and leaving Serve
 * takes everything down in reverse order.
 */
#include <csignal>
#include <cstdlib>

#include "cloud/net/descriptor_limit.h"
#include "cloud/net/url.h"
#include "cloud/server/server.h"
#include "cloud/service/furnish.h"
#include "cloud/service/service.h"
#include "cloud/store/postgres_store.h"
#include "cloud/store/sqlite_store.h"
#include "program.h"

namespace yumblet {
namespace {

constexpr uint16_t kDefaultPort = 7420;

struct Options {
  cloud::ServerOptions server = {.listen = {.port = kDefaultPort}};
  std::string sqliteFile = "yumblet-cloud.sqlite";
  std::string connectionText;
  std::optional<std::string> newestVersion;
};

// "1.4.0" yields the empty text that the parser takes as valid; "1.4b" yields the message because
// of its letter, and so does an empty version.
std::string CheckVersion(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == text.npos ? "" : "a version is numbers and dots";
}

void Declare(CLI::App& app, Options& options) {
  // Shows the defaults of the address and port in the help. It is switched off again below, and
  // the later options that have a default worth showing ask for it one by one.
  app.option_defaults()->always_capture_default();
  cloud::ListenOptions& listen = options.server.listen;
  app.add_option("--listen", listen.address, "The IP address to listen on; :: is all of them")->type_name("ADDRESS");
  app.add_option("--port", listen.port, "The port to listen on; 0 is any free one")->type_name("PORT");
  app.option_defaults()->always_capture_default(false);
  // Key and certificate need each other, so giving just one is a usage error instead of a server
  // that starts without TLS.
  auto* key = app.add_option("--key", listen.key, "The certificate's private key (PEM)")->type_name("FILE");
  key->needs(app.add_option("--certificate", listen.certificate, "Serve TLS with this certificate chain (PEM)")
                 ->type_name("FILE")
                 ->needs(key));
  // The address may be left out, so its text cannot tell whether the option was given. That is why
  // main counts the option and sets isBehindProxy from it.
  app.add_option("--behind-proxy", options.server.proxyAddress,
                 "A proxy at this IP address, this machine by default, does TLS and sets X-Forwarded-For")
      ->type_name("[ADDRESS]")
      ->expected(0, 1)
      ->check(CLI::Validator(
          [](const std::string& text) {
            return cloud::IsIpAddress(text) ? "" : "the proxy is named by its IP address";
          },
          ""));
  app.add_option("--players-per-address", options.server.playersPerAddress, "How many may share one IP address")
      ->type_name("COUNT")
      ->check(CLI::PositiveNumber.description(""))
      ->capture_default_str();
  auto* sqlite =
      app.add_option("--sqlite", options.sqliteFile, "Store in this file")->type_name("FILE")->capture_default_str();
  // Naming both stores is a usage error. As with the proxy, the value is optional, so main counts
  // the option to choose the store.
  app.add_option("--postgres", options.connectionText,
                 "Store in PostgreSQL. Without a connection text, that of $YUMBLET_POSTGRES is taken")
      ->type_name("[TEXT]")
      ->expected(0, 1)
      ->excludes(sqlite);
  app.add_option("--newest-version", options.newestVersion, "The version that older games are told to update to")
      ->type_name("VERSION")
      ->check(CheckVersion);
  // The parser would quote them, and they may be pieces of a connection text that lacked its quotation marks.
  app.allow_extras()->callback([&app] {
    // Thrown while parsing, as a kind of ParseError, so RunProgram reports it as bad usage with
    // status 2.
    if (app.remaining_size() > 0) throw CLI::ValidationError("There are arguments that belong to no option");
  });
}

std::unique_ptr<cloud::Store> OpenStore(const Options& options, bool usesPostgres) {
  if (!usesPostgres) return cloud::OpenSqliteStore(options.sqliteFile);
  const char* const fromEnvironment = std::getenv("YUMBLET_POSTGRES");
  // A text on the command line wins over the environment. The null check matters because getenv
  // yields null for an unset variable, from which no string may be made.
  return cloud::OpenPostgresStore(options.connectionText.empty() && fromEnvironment ? fromEnvironment
                                                                                    : options.connectionText);
}

// Before any thread starts, so that all of them leave these signals to sigwait.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Options& options, bool usesPostgres) {
  // A stop signal that arrives during the start stays pending, and the sigwait below then returns
  // at once. The start is thus completed and taken down in order, not cut off midway.
  const sigset_t stopSignals = BlockStopSignals();
  cloud::RaiseDescriptorLimit();
  auto store = OpenStore(options, usesPostgres);
  // Now, so that a store that does not work ends the program and not its first player's request.
  cloud::Furnish(*store, options.newestVersion);
  // The move leaves `store` null, so anything that needs it directly has to come before this line.
  cloud::Service service(std::move(store), {.listenersPerAddress = options.server.ListenersPerAddress()});
  const cloud::Server server(service, options.server);

  const cloud::ListenOptions& listen = options.server.listen;
  // Asks the server for its port, since port 0 in the options becomes a real one only when the
  // server listens. The flush gets the line out at once even when the output is a pipe, which
  // would otherwise be buffered.
  fmt::print("Serving {}\n", cloud::Url{!listen.certificate.empty(), listen.address, server.Port()}.Origin());
  std::fflush(stdout);
  int signal = 0;
  ::sigwait(&stopSignals, &signal);
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) try {
  using namespace yumblet;
  CLI::App app("Serves Yumblet's cloud, for games started with --cloud.", "yumblet-cloud");
  Options options;
  Declare(app, options);
  return RunProgram(app, argc, argv, [&] {
    // Has to wait until the work runs, because the counts are filled in by parsing.
    options.server.isBehindProxy = app.count("--behind-proxy") > 0;
    Serve(options, app.count("--postgres") > 0);
  });
} catch (...) {
  return yumblet::FailedToRun("yumblet-cloud");
}
