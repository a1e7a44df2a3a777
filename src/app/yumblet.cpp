#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "base/build_info.h"
#include "base/log.h"
#include "cloud/client.h"
#include "engine/assets/asset_folder.h"
#include "engine/desktop/desktop.h"
#include "engine/engine.h"
#include "game/game.h"
#include "platform/desktop/system_desktop.h"
#include "platform/desktop_services.h"
#include "platform/links.h"
#include "platform/profile_lock.h"

namespace yumblet {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

struct Options {
  std::string dataFolder;
  std::string profile = platform::kDefaultProfileName;
  platform::LaunchRequest request;
};

std::string CheckLink(const std::string& link) {
  return link.starts_with(platform::kLinkScheme) ? "" : fmt::format("a link begins with {}", platform::kLinkScheme);
}

void Declare(CLI::App& app, Options& options) {
  app.set_version_flag("--version", fmt::format("Yumblet {}", Version()), "Print the version and exit");
  app.add_option("--data-dir", options.dataFolder, "Where the saves are kept (default: yumblet in the XDG data folder)")
      ->type_name("DIR");
  app.add_option("--profile", options.profile, "Play as another device on this machine")->type_name("NAME");
  app.add_option("--notification", options.request.notificationId, "Start as if that notification had been tapped")
      ->type_name("ID");
  app.add_option("LINK", options.request.link, "An invite to open, also in a game that is running")
      ->type_name("")
      ->check(CheckLink);
}

void Play(const Options& options) {
  const platform::Profile profile(
      options.dataFolder.empty() ? platform::DefaultDataFolder() : std::filesystem::absolute(options.dataFolder),
      options.profile);
  auto lock = platform::ProfileLock::AcquireOrHandOver(profile, options.request);
  if (!lock) return fmt::print("Yumblet is already running on the profile \"{}\".\n", options.profile);

  // Throws now, in one line, if the installation is incomplete.
  AssetFolder();
  Desktop window("Yumblet");
  const SystemClock clock;
  std::random_device entropy;
  cloud::Client cloud({.cloudFile = profile.CloudFile(), .deviceFolder = profile.DeviceFolder()});
  platform::SystemDesktop desktop;
  platform::DesktopServices services({profile.Folder(), profile.DeviceFolder(), cloud, clock, desktop, entropy()});
  services.Deliver(options.request);

  Engine engine(clock, entropy());
  const Game game(services.Get(), profile.DeviceFolder());
  window.Run(engine, [&] {
    for (const platform::LaunchRequest& request : lock->TakeRequests()) services.Deliver(request);
    services.Poll();
  });
}

int Complain(int status, std::string_view message) {
  fmt::print(stderr, "yumblet: {}\n", message);
  return status;
}

int Run(int argc, char** argv) {
  CLI::App app("Yumblet: catch monsters with a claw drone, and keep them at home.", "yumblet");
  Options options;
  try {
    Declare(app, options);
    app.parse(argc, argv);
    if (!IsDevelopmentBuild()) Log::SetConsoleLevel(LogLevel::Warning);
    Play(options);
    return 0;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(kBadUsage, fmt::format("{} (see --help)", error.what()));
  } catch (const std::filesystem::filesystem_error& error) {
    return Complain(kFailure, fmt::format("Cannot write to {}: {}", error.path1().string(), error.code().message()));
  } catch (const std::exception& error) {
    return Complain(kFailure, error.what());
  }
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) { return yumblet::Run(argc, argv); }
