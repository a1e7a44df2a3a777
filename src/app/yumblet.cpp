/*
 * Starts the desktop game. Declare binds the command line to an Options, and Play builds from it
 * the profile, its lock, the window, the cloud client, the services and the engine, then stays in
 * the window's loop. A launch request reaches the services by one of two ways: this start's own
 * before the loop, and those of later starts through the lock, inside it.
 */
#include <random>

#include "base/build_info.h"
#include "base/log.h"
#include "cloud/client.h"
#include "cloud/embedded.h"
#include "cloud/remote.h"
#include "engine/assets/asset_folder.h"
#include "engine/desktop/desktop.h"
#include "engine/engine.h"
#include "game/core/init_scene_controller.h"
#include "game/core/settings.h"
#include "game/game.h"
#include "platform/desktop/system_desktop.h"
#include "platform/desktop_services.h"
#include "platform/links.h"
#include "platform/profile_lock.h"
#include "program.h"

namespace yumblet {
namespace {

struct Options {
  std::string dataFolder;
  std::string profile = platform::kDefaultProfileName;
  std::string cloudUrl{Constants::DATABASE_URL};
  platform::LaunchRequest request;
};

// Follows the parser's convention for checks: an empty result accepts the value, and any other
// text is the error shown to the user.
std::string CheckLink(const std::string& link) {
  return link.starts_with(platform::kLinkScheme) ? "" : fmt::format("a link begins with {}", platform::kLinkScheme);
}

void Declare(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.dataFolder, "Where the saves are kept (default: yumblet in the XDG data folder)")
      ->type_name("DIR");
  app.add_option("--profile", options.profile, "Play as another device on this machine")->type_name("NAME");
  app.add_option("--cloud", options.cloudUrl, "Play on the cloud at wss://HOST[:PORT], with saves of its own")
      ->type_name("URL");
  app.add_option("--notification", options.request.notificationId, "Start as if that notification had been tapped")
      ->type_name("ID");
  // Without leading dashes the name declares a positional argument, so a link can be passed bare.
  app.add_option("LINK", options.request.link, "An invite to open, also in a game that is running")
      ->type_name("")
      ->check(CheckLink);
}

void Play(const Options& options) {
  if (!IsDevelopmentBuild()) Log::SetConsoleLevel(LogLevel::Warning);
  // An empty address is not parsed. It leaves `url` without a value, which selects the embedded
  // cloud below.
  const auto url = options.cloudUrl.empty() ? std::nullopt : std::optional(cloud::Url::Parse(options.cloudUrl));
  // A relative folder is resolved once, here, so that a later change of the working directory
  // cannot move the saves.
  const platform::Profile profile(
      options.dataFolder.empty() ? platform::DefaultDataFolder() : std::filesystem::absolute(options.dataFolder),
      options.profile);
  auto lock = platform::ProfileLock::AcquireOrHandOver(profile, options.request);
  // A normal return, so RunProgram yields 0: handing the request to the running game counts as
  // success.
  if (!lock) return fmt::print("Yumblet is already running on the profile \"{}\".\n", options.profile);

  // Throws now, in one line, if the installation is incomplete.
  AssetFolder();
  Desktop window("Yumblet");
  // Once the window's size tells how finely to read the pictures.
  PreloadBootScreen();
  // Locals die in reverse order: the game before the engine, the services before the cloud client
  // they were given, and the lock after all of these. Keep that order when adding one.
  const SystemClock clock;
  std::random_device entropy;
  const std::filesystem::path deviceFolder = profile.DeviceFolder(url ? url->Whole() : "");
  const cloud::ClientOptions cloudOptions{.cloudFile = profile.CloudFile(), .deviceFolder = deviceFolder};
  cloud::Client cloud(cloudOptions,
                      url ? cloud::OpenRemoteCloud({*url, deviceFolder}) : cloud::OpenEmbeddedCloud(cloudOptions));
  platform::SystemDesktop desktop;
  platform::DesktopServices services({profile.Folder(), deviceFolder, cloud, clock, desktop, entropy()});
  services.Deliver(options.request);

  Engine engine(clock, entropy());
  const Game game(services.Get(), deviceFolder);
  window.Run(engine, [&] {
    // Requests are delivered ahead of Poll, so that the same round can already deal with them.
    for (const platform::LaunchRequest& request : lock->TakeRequests()) services.Deliver(request);
    services.Poll();
  });
}

}  // namespace
}  // namespace yumblet

// Catches what RunProgram lets through: a failure in Declare or in the error dialog, or something
// thrown that is no std::exception.
int main(int argc, char** argv) try {
  using namespace yumblet;
  CLI::App app("Yumblet: catch monsters with a claw drone, and keep them at home.", "yumblet");
  Options options;
  Declare(app, options);
  // A player who starts the game from the desktop sees no terminal.
  return RunProgram(
      app, argc, argv, [&] { Play(options); }, [](const std::string& message) { ShowErrorDialog("Yumblet", message); });
} catch (...) {
  return yumblet::FailedToRun("yumblet");
}
