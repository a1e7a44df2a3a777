#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cloud/net/url.h"
#include "game/core/core.h"
#include "game/player/local_data.h"
#include "game/player/save_manager.h"
#include "platform/launch_request.h"
#include "platform/profile.h"
#include "support/cloud/cloud_file.h"
#include "support/cloud/faults.h"
#include "support/engine/engine_driver.h"
#include "support/game/players.h"
#include "support/platform/recording_desktop.h"

namespace yumblet {

struct GameDriverOptions {
  // Signs in and puts this state into both the local file and the cloud before the game starts. Without it the device
  // is as it was left: at first, a new player's.
  std::optional<PlayerData> player;
  // Likewise for the device-only file.
  std::optional<LocalData> local;
  Vec2 screen = EngineDriverOptions().screen;
  uint64_t seed = EngineDriverOptions().seed;
  DateTime start = EngineDriverOptions().start;
  // The device. All profiles of a data folder share one cloud.
  std::string profile = platform::kDefaultProfileName;
  // A temporary one when empty.
  std::filesystem::path dataFolder;
  // What the program was started with.
  platform::LaunchRequest launch;
  // Plays against the served cloud at this address, which keeps its data in the data folder's cloud file, in place of
  // the embedded one.
  std::optional<cloud::Url> cloudUrl;
  // Whether the home opens with the offer to connect, as it does once in every real run.
  bool offersToConnect = false;
};

// Plays the real game, with the desktop's services and a real embedded cloud, on the virtual clock. The cloud answers
// between two frames, so every run is the same. A process can hold one driver in its life: see Playthrough for more.
//
//   GameDriver game({.player = VeteranPlayer()});
//   ASSERT_TRUE(game.Boot());
//   game.Tap("Menu Button");
//
// No frame runs before the first step, so faults added after construction meet the boot. Each call that returns a bool
// fails the test, saying why, when it returns false.
class GameDriver : public EngineDriver {
 public:
  explicit GameDriver(const GameDriverOptions& options = {});
  ~GameDriver() override;

  // Runs until a game scene has loaded and the curtain is up, accepting the consent by touch if it is asked for. Also
  // for the boot that follows a re-initialisation.
  bool Boot();
  // Runs until that scene is the active one and the curtain is up.
  bool WaitForScene(SceneID scene);
  // A short cut past the side menu.
  bool GoTo(SceneID scene);
  // Runs until no scene has loaded, no save been in flight, no spinner shown and no input been blocked for a moment.
  bool WaitUntilAtRest(float seconds = 30);
  // In this frame: a scene loads, a save is in flight, the spinner is shown or input is blocked.
  static bool IsBusy();
  // The scene and what keeps the game busy, for a failure's message.
  static std::string BusyState();

  std::string UserId() const;
  // The cloud, past its access rules. The game's listeners hear of writes.
  Json ReadCloud(std::string_view path);
  void WriteCloud(std::string_view path, const Json& value);
  // What a restore would make of this player.
  PlayerData CloudPlayer();
  // Makes another player, with an account but no device.
  void AddPlayer(const std::string& userId, const PlayerData& player);
  // Fails the test for every saved field whose value in memory is not the cloud's.
  void ExpectMemoryEqualsCloud();
  // The same for another state, which the failures name by `where`, such as "in memory".
  void ExpectEqualsCloud(const PlayerData& player, std::string_view where);
  // The newest data version of a save that the cloud has answered as applied in this run, whether or not the game has
  // heard the answer yet; 0 before the first.
  int64_t AcknowledgedDataVersion() const { return acknowledgedVersion_; }

  // Hands the running game a link or a tapped notification.
  void Deliver(const platform::LaunchRequest& request);
  // Where the saves and the sign-in are, and where the services keep their records.
  std::filesystem::path DeviceFolder() const;
  std::filesystem::path ProfileFolder() const;

  cloud::Faults faults;
  platform::RecordingDesktop desktop;

 protected:
  void AwaitOtherThreads() override;

 private:
  struct Device;

  void SetUpPlayer(PlayerData player);

  // Written by the cloud's thread, so it must outlive the device.
  std::atomic<int64_t> acknowledgedVersion_ = 0;
  std::unique_ptr<Device> device_;
};

}  // namespace yumblet
