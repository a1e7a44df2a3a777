/*
 * Runs the real game inside a test. The constructor builds the device and its cloud, stores any
 * prepared player and only then starts the game; the test drives everything after that by stepping
 * frames. The waits here give RunUntil a condition and turn a timeout into a test failure that
 * carries the busy state. AwaitOtherThreads settles the services and the cloud client, so that
 * their work does not depend on thread timing. Direct reads and writes of the cloud file also wait
 * for the client to be idle first.
 */
#include "support/game/game_driver.h"

#include <gtest/gtest.h>

#include "cloud/client.h"
#include "cloud/embedded.h"
#include "cloud/remote.h"
#include "engine/scene/scenes.h"
#include "game/core/game_settings.h"
#include "game/game.h"
#include "game/home/home_scene_controller.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/ui/dialogs/w_gdpr_consent.h"
#include "platform/desktop_services.h"
#include "support/base/temp_folder.h"
#include "support/game/lockstep_transport.h"

namespace yumblet {
namespace {

// Longer than the gaps within one flow, such as between a save and the level-up that it brings.
constexpr float kRestSeconds = 0.5F;

// The static flags are tested first, so the instance is not asked while the first scene is loading
// or the game is re-initialising.
bool IsInGameScene() { return Core::initialSceneLoaded && !Core::reInitializing && !Core::Instance().isLoadingScene; }

// Fails the test, with the state of the hub, unless the game has got there.
bool Expect(bool hasArrived, std::string_view goal) {
  if (hasArrived) return true;
  ADD_FAILURE() << fmt::format("The game did not {}. {}", goal, GameDriver::BusyState());
  return false;
}

// Notes the data version of every save that the cloud answers as applied.
LockstepTransport::Witness WitnessOfSaves(std::atomic<int64_t>& acknowledged) {
  return [&acknowledged](const cloud::Request& request, const cloud::Reply& reply) {
    // A refused update changes nothing that a test could count on, so only updates answered
    // without an error are noted.
    if (request.kind != cloud::RequestKind::Update || reply.error || !request.body) return;
    for (const auto& [path, value] : request.body->items()) {
      // The keys of an update are paths, so the version is found by its ending, whichever node it
      // belongs to.
      if (path.ends_with("/dataVersion") && value.is_number_integer()) {
        // The figure never falls: with 7 noted, a later answer for version 5 leaves it at 7.
        acknowledged = std::max(acknowledged.load(), value.get<int64_t>());
      }
    }
  };
}

// The options keep references to the driver and to the counter, so both must outlive the client
// that is made from them.
cloud::ClientOptions CloudOptions(const platform::Profile& profile, const std::filesystem::path& deviceFolder,
                                  GameDriver& driver, uint64_t seed, std::atomic<int64_t>& acknowledged) {
  cloud::ClientOptions options{.cloudFile = profile.CloudFile(),
                               .deviceFolder = deviceFolder,
                               .clock = [&driver] { return driver.clock.UtcNow(); },
                               .seed = seed,
                               .passwordCost = cloud::PasswordCost::Cheapest};
  // Must come before the next statement, which picks up the decorator that this leaves in the
  // options.
  driver.faults.Install(options);
  // The present decorator is copied into the lambda before the assignment replaces it. The result
  // is layered: the lockstep transport wraps the real one, and the faults wrap both. The witness
  // therefore sits below the faults and notes an answer even if a fault keeps it from the game.
  options.decorateTransport = [addFaults = options.decorateTransport,
                               witness = WitnessOfSaves(acknowledged)](std::unique_ptr<cloud::Transport> inner) {
    return addFaults(std::make_unique<LockstepTransport>(std::move(inner), witness));
  };
  return options;
}

std::unique_ptr<cloud::Transport> OpenCloud(const cloud::ClientOptions& options, const std::optional<cloud::Url>& url) {
  return url ? cloud::OpenRemoteCloud({*url, options.deviceFolder}) : cloud::OpenEmbeddedCloud(options);
}

}  // namespace

// The members build on one another in the order of their declaration: folder, profile, options,
// client, services. They are destroyed in reverse, so the services go before the client that they
// use. Reordering them breaks both.
struct GameDriver::Device {
  Device(GameDriver& driver, const GameDriverOptions& options)
      : profile(options.dataFolder.empty() ? ownFolder.emplace().Path() : options.dataFolder, options.profile),
        deviceFolder(profile.DeviceFolder(options.cloudUrl ? options.cloudUrl->Whole() : "")),
        cloudOptions(CloudOptions(profile, deviceFolder, driver, options.seed, driver.acknowledgedVersion_)),
        client(cloudOptions, OpenCloud(cloudOptions, options.cloudUrl)),
        cloudFile(profile.CloudFile()),
        services({profile.Folder(), deviceFolder, client, driver.clock, driver.desktop, options.seed}) {}

  // Filled by the initialiser of the profile, and only when no data folder was given. It has to
  // stay declared before the profile, and as the first member it is destroyed last, after
  // everything that works with files in it.
  std::optional<TempFolder> ownFolder;
  platform::Profile profile;
  std::filesystem::path deviceFolder;
  cloud::ClientOptions cloudOptions;
  cloud::Client client;
  // Opened after the game's cloud, which sets a damaged file aside first.
  cloud::CloudFile cloudFile;
  platform::DesktopServices services;
};

GameDriver::GameDriver(const GameDriverOptions& options)
    : EngineDriver({.seed = options.seed, .start = options.start, .screen = options.screen}) {
  // The flag is static, so it outlasts the driver whose game has quit.
  if (Core::isQuitting) throw std::logic_error("A process can run the game only once: give each test its own.");
  // Tests see what players see, unless they switch the panel on again before the first frame.
  GameSettings::showDebugPanel = false;
  HomeSceneController::connectFBPopUpShown = !options.offersToConnect;
  // The device takes the clock, the faults and the desktop from this driver. They are constructed
  // by now, as the base and the members precede the constructor's body.
  device_ = std::make_unique<Device>(*this, options);
  // Set before the prepared player is saved below.
  SaveManager::SetSaveFolder(DeviceFolder());
  if (options.player) SetUpPlayer(*options.player);
  if (options.local) {
    LocalSaveManager::localData = *options.local;
    LocalSaveManager::SaveToDisk();
  }
  // Delivered before the game exists, so that the request is already there when it starts.
  Deliver(options.launch);
  // The object ends with this constructor. The frames that the test runs later do without it.
  const Game game(device_->services.Get(), DeviceFolder());
}

// The engine stops here and not in the base's destructor, because by then the device, the faults
// and the desktop would already be gone.
GameDriver::~GameDriver() { StopEngine(); }

void GameDriver::SetUpPlayer(PlayerData player) {
  device_->client.GetAuth().SignInAnonymously();
  // The sign-in has to be answered before UserId() below can give a user.
  device_->client.WaitUntilIdle();
  SaveManager::Init(std::move(player));
  SaveManager::SaveGame();
  // The cloud gets the state as SaveManager holds it after the save, so that file and cloud start
  // out equal. The parameter has been moved from and can no longer serve.
  AddPlayer(UserId(), SaveManager::playerData);
}

void GameDriver::AwaitOtherThreads() {
  // Polling comes first, so that cloud calls which it sets off are covered by the wait as well.
  device_->services.Poll();
  device_->client.WaitUntilIdle();
}

bool GameDriver::Boot() {
  const auto asksConsent = [] { return !WGDPRConsent::gdprConsentAccepted && Scenes::Find("WGDPRConsent"); };
  // The first run ends at whichever comes first, the scene or the consent, so the consent is asked
  // about again before the tap. The second run then waits for the scene in either case.
  if (RunUntil([&] { return IsInGameScene() || asksConsent(); }) && asksConsent()) Tap("WGDPRConsent/Accept Button");
  return Expect(RunUntil(IsInGameScene), "boot");
}

bool GameDriver::WaitForScene(SceneID scene) {
  const bool hasArrived = RunUntil([scene] { return Core::IsActiveScene(scene) && !Core::Instance().isLoadingScene; });
  return Expect(hasArrived, fmt::format("reach {}", NameOf(scene)));
}

bool GameDriver::GoTo(SceneID scene) {
  Core::Instance().LoadScene(scene);
  return WaitForScene(scene);
}

bool GameDriver::IsBusy() {
  const Core& core = Core::Instance();
  return !IsInGameScene() || core.blockInput.Count() > 0 || core.firebaseManager->SpinnerStack() > 0 ||
         SaveManager::SavesInFlight() > 0;
}

std::string GameDriver::BusyState() {
  const Core& core = Core::Instance();
  return fmt::format("Scene: {}, loading: {}, input blocks: {}, spinners: {}, saves: {}{}", Scenes::ActiveName(),
                     core.isLoadingScene, core.blockInput.Count(), core.firebaseManager->SpinnerStack(),
                     SaveManager::SavesInFlight(), Scenes::Find("Global Popup Screen") ? ", under the popup" : "");
}

bool GameDriver::WaitUntilAtRest(float seconds) {
  // Starts as if busy now, so even an idle game has to stay idle for the whole rest. Each busy
  // frame starts the count again: busy at 10.0 and at 10.3 seconds means at rest from 10.8.
  // Unscaled time keeps slow motion or a pause from stretching this.
  double lastBusy = Time::Now(TimeBase::Unscaled);
  const auto isAtRest = [&lastBusy] {
    const double now = Time::Now(TimeBase::Unscaled);
    if (IsBusy()) lastBusy = now;
    return now - lastBusy >= kRestSeconds;
  };
  return Expect(RunUntil(isAtRest, seconds), "come to rest");
}

// Throws std::bad_optional_access when nobody is signed in; the kill soak relies on that to
// recognise a device without a user.
std::string GameDriver::UserId() const { return device_->client.GetAuth().CurrentUser().value().userId; }

Json GameDriver::ReadCloud(std::string_view path) {
  device_->client.WaitUntilIdle();
  return device_->cloudFile.Read(path);
}

void GameDriver::WriteCloud(std::string_view path, const Json& value) {
  // Otherwise a call still under way could land on top of the written value.
  device_->client.WaitUntilIdle();
  device_->cloudFile.Write(path, value);
}

PlayerData GameDriver::CloudPlayer() {
  const auto read = [this](CloudNode node) { return ReadCloud(CloudPath({NameOf(node), UserId()})); };
  PlayerData player =
      SaveManager::ReadFromFirebase(read(CloudNode::Players), read(CloudNode::Private), read(CloudNode::PublicRead));
  // Comparisons with the cloud therefore see the validated state and not the raw nodes.
  SaveManager::ValidateData(player);
  return player;
}

void GameDriver::AddPlayer(const std::string& userId, const PlayerData& player) {
  device_->cloudFile.AddAccount(userId);
  const Json nodes = CloudNodesOf(player);
  for (const auto& [node, value] : nodes.items()) WriteCloud(CloudPath({node, userId}), value);
}

void GameDriver::ExpectMemoryEqualsCloud() { ExpectEqualsCloud(SaveManager::playerData, "in memory"); }

void GameDriver::ExpectEqualsCloud(const PlayerData& player, std::string_view where) {
  const Json inCloud = CloudNodesOf(CloudPlayer());
  const Json inMemory = CloudNodesOf(player);
  // The diff is a JSON patch that would turn the cloud's state into the other one, with one
  // failure for each change. A "remove" carries no value and prints null for memory. An "add" has
  // no counterpart in the cloud, so null is printed there in place of a lookup that would throw.
  for (const Json& change : Json::diff(inCloud, inMemory)) {
    const Json::json_pointer field(change.at("path").get<std::string>());
    ADD_FAILURE() << field.to_string() << " is " << change.value("value", Json()) << " " << where << " but "
                  << (change.at("op") == "add" ? Json() : inCloud.at(field)) << " in the cloud";
  }
}

void GameDriver::Deliver(const platform::LaunchRequest& request) { device_->services.Deliver(request); }

std::filesystem::path GameDriver::DeviceFolder() const { return device_->deviceFolder; }

std::filesystem::path GameDriver::ProfileFolder() const { return device_->profile.Folder(); }

}  // namespace yumblet
