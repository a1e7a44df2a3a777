#include "support/game/kill_soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "base/random.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/economy/pending_change.h"
#include "game/economy/shop/shop_prices.h"
#include "game/economy/store/iap_manager.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"
#include "platform/local/receipts.h"
#include "platform/services.h"
#include "support/cloud/cloud_file.h"
#include "support/game/economy_steps.h"
#include "support/game/newcomer.h"
#include "support/game/playthrough.h"

namespace yumblet {
namespace {

// Long enough for a new player to meet a good part of the lessons, short enough that the advanced saves get their turn.
constexpr int kKillsPerStory = 25;
// Frames, at 60 a second. A boot takes about two seconds.
constexpr int kLongestBoot = 150;
constexpr int kLongestPlay = 90 * 60;
constexpr int kLongestAfterPurchase = 5 * 60;
constexpr int kFramesToConfirm = 8;
constexpr int kRestFrames = 30;
// A run that has not been killed after this many days or purchases is killed at rest.
constexpr int kActivitiesPerRun = 6;
constexpr double kPurchaseChance = 0.35;
// What the bot buys: the first of each section is in view as the shop opens, the others need scrolling.
constexpr std::array kProducts = {ShopPrices::kGemProducts[0], ShopPrices::kGemProducts[1],
                                  ShopPrices::kGoldProducts[0], ShopPrices::kGoldProducts[2]};

// What a kill aims at. A save is in flight for two frames or so, and a purchase is paid out over a few seconds, so a
// kill at any frame would rarely meet them.
enum class Aim {
  Boot,
  AnyFrame,
  // The first frame from the kill's frame on in which a save is in flight.
  Save,
  // The kill's frame counts from the frame in which the store raises a purchase, and the run buys first.
  Purchase,
};

// Chosen by the story before each run, so that a seed replays the whole soak.
struct Plan {
  uint64_t seed = 0;
  Aim aim = Aim::AnyFrame;
  // Counted from the run's first frame when it aims at the boot, and else from the moment when its start has been
  // checked.
  int killFrame = 0;
  // Whether the calls of the last frame reach the cloud, their answers unheard, or are lost with the process.
  bool callsReachTheCloud = false;
  uint64_t choices = 0;
};

Plan PlanRun(RandomSource& random) {
  constexpr std::array kAims = {Aim::Boot, Aim::Boot, Aim::AnyFrame, Aim::AnyFrame, Aim::Save,
                                Aim::Save, Aim::Save, Aim::Purchase, Aim::Purchase, Aim::Purchase};
  Plan plan{.seed = random.Next() % 1'000'000, .aim = random.Pick(kAims)};
  const int longest = plan.aim == Aim::Boot       ? kLongestBoot
                      : plan.aim == Aim::Purchase ? kLongestAfterPurchase
                                                  : kLongestPlay;
  // Early frames are likelier. A purchase waits for its confirmation for only a few frames, which half of the kills
  // aimed at it hit.
  const bool aimsAtConfirmation = plan.aim == Aim::Purchase && random.Value() < 0.5F;
  plan.killFrame = random.Range(1, aimsAtConfirmation ? kFramesToConfirm : random.Range(2, longest + 1));
  plan.callsReachTheCloud = random.Value() < 0.5F;
  plan.choices = random.Next();
  return plan;
}

// The player's three nodes, as they are.
Json OwnNodes(const std::function<Json(std::string_view)>& read, const std::string& userId) {
  Json nodes = Json::object();
  for (const CloudNode node : {CloudNode::Players, CloudNode::Private, CloudNode::PublicRead}) {
    nodes[std::string(NameOf(node))] = read(CloudPath({NameOf(node), userId}));
  }
  return nodes;
}

std::optional<std::string> SignedInUser(GameDriver& game) {
  try {
    return game.UserId();
  } catch (const std::bad_optional_access&) {
    return std::nullopt;
  }
}

// The failures of the running test so far, those inherited from a parent process included.
int FailureCount() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int index = 0; index < result.total_part_count(); ++index) failures += result.GetTestPartResult(index).failed();
  return failures;
}

platform::Receipts ReceiptsOf(const GameDriver& game) {
  return platform::Receipts(game.DeviceFolder() / "purchases.json");
}

// Every purchase that the store has raised, by the date of its receipt, with its product.
class Ledger {
 public:
  explicit Ledger(const Playthrough& story) : story_(story), purchases_(Json::parse(story.Hear("ledger"))) {
    // The store raises a purchase in the frame in which its receipt is written, so no kill falls in between.
    subscription_ = Core::Instance().services.store.OnPurchased.Subscribe([this](const platform::Purchase& purchase) {
      purchases_[std::to_string(purchase.date.ticks)] = purchase.product.id;
      story_.Tell("ledger", purchases_.dump());
      if (onPurchase) onPurchase();
    });
  }

  const Json& Purchases() const { return purchases_; }

  Action onPurchase;

 private:
  const Playthrough& story_;
  Json purchases_;
  Subscription subscription_;
};

class KilledRun {
 public:
  KilledRun(GameDriver& game, Playthrough& story, const Plan& plan)
      : game_(game), story_(story), plan_(plan), choices_(plan.choices), ledger_(story) {}

  void Play() {
    ExpectCloudKept();
    if (plan_.aim == Aim::Boot) ArmKill();
    if (!game_.Boot() || !SettleStart()) return;
    ExpectStartHolds();
    if (HasFailed()) return;
    if (plan_.aim != Aim::Boot) ArmKill();
    Lessons met = SplitLessons(story_.Hear("met"));
    for (int activity = 0; activity < kActivitiesPerRun; ++activity) {
      const bool buysFirst = plan_.aim == Aim::Purchase && activity == 0;
      const bool buys = met.size() == kLessons.size() && (buysFirst || choices_.Value() < kPurchaseChance);
      if (!(buys ? Buy() : PlayADayAsNewcomer(game_, story_, met))) return;
    }
    Kill();
  }

  // The last run of a story: a start that is checked, and nothing more.
  void Check() {
    ExpectCloudKept();
    if (game_.Boot() && SettleStart()) ExpectStartHolds();
  }

 private:
  // Before the boot: what the cloud held at the kill is there, and the file that the boot may take in agrees with it.
  void ExpectCloudKept() {
    const Json atKill = Json::parse(story_.Hear("cloud"));
    if (atKill.is_null()) return;
    const std::string userId = atKill.at("userId");
    ASSERT_EQ(SignedInUser(game_), userId) << "The device has lost its sign-in";
    const Json nodes = OwnNodes([this](std::string_view path) { return game_.ReadCloud(path); }, userId);
    for (const Json& change : Json::diff(atKill.at("nodes"), nodes)) {
      ADD_FAILURE() << "Since the kill, the cloud has changed: " << change.dump();
    }
    const PlayerData cloud = game_.CloudPlayer();
    EXPECT_GE(cloud.dataVersion, atKill.at("acknowledged").get<int64_t>())
        << "The cloud has lost a save that it acknowledged";
    // The boot keeps the device's file when the versions agree, and else takes the cloud's state. Before the first
    // save both are 0, and the file holds no more than the name that the first save sends.
    if (cloud.dataVersion == 0 || SaveManager::playerData.dataVersion != cloud.dataVersion) return;
    const Json inCloud = CloudNodesOf(cloud);
    for (const Json& change : Json::diff(inCloud, CloudNodesOf(SaveManager::playerData))) {
      ADD_FAILURE() << "The device's file, of the cloud's version, differs from the cloud at " << change.dump();
    }
  }

  // Closes the thanks for purchases that are paid out at the start.
  bool SettleStart() {
    while (AwaitRest() && game_.IsTextShowing("Thank you!")) {
      if (!game_.Tap("OK Button")) return false;
      game_.Run(1);
    }
    return !HasFailed();
  }

  // As the driver's rest, but a lesson may hold input while it waits for a tap on its bubble.
  bool AwaitRest() {
    const auto isBusy = [] {
      const Core& core = Core::Instance();
      const bool isWaitingForTap = core.tutorialManager && core.tutorialManager->ShownStep();
      return !Core::initialSceneLoaded || Core::reInitializing || core.isLoadingScene ||
             (core.blockInput.Count() > 0 && !isWaitingForTap) || core.firebaseManager->SpinnerStack() > 0 ||
             SaveManager::SavesInFlight() > 0;
    };
    int restingFrames = 0;
    if (game_.RunUntil([&] { return (restingFrames = isBusy() ? 0 : restingFrames + 1) >= kRestFrames; }, 60)) {
      return true;
    }
    ADD_FAILURE() << "The game did not come to rest after its boot";
    return false;
  }

  bool HasFailed() const { return FailureCount() > failuresBefore_; }

  // At rest after the boot.
  void ExpectStartHolds() {
    // A lesson that waits for a tap, or a level-up, may show a gain whose balance follows the tap, so memory may lag
    // behind the cloud. What the game counts as saved may not.
    const Node* const window = Core::Instance().windowManager->currentActiveWindow();
    SCOPED_TRACE(fmt::format("at rest in {}, under {}{}", Scenes::ActiveName(), window ? window->name : "no window",
                             Scenes::Find("level_up") ? ", with a level-up" : ""));
    const Json inCloud = CloudNodesOf(game_.CloudPlayer());
    for (const Json& change : Json::diff(inCloud, CloudNodesOf(PendingChange::SavedState()))) {
      ADD_FAILURE() << "What the game counts as saved differs from the cloud at " << change.dump();
    }
    EXPECT_TRUE(ReceiptsOf(game_).Pending().empty()) << "A purchase is left unconfirmed";
    const Json records = game_.ReadCloud(CloudPath({"purchases", game_.UserId()}));
    int64_t total = std::stoll(story_.Hear("purchases before"));
    for (const auto& [date, purchased] : ledger_.Purchases().items()) {
      const std::string productId = purchased;
      const bool isRecorded = records.contains(date) && records.at(date).value("id", "") == productId;
      EXPECT_TRUE(isRecorded) << "The purchase of " << productId << " at " << date << " has no record";
      total += IAPManager::IapPrice(productId).value_or(0);
    }
    // The record and the payouts travel in one update, and the total with them.
    EXPECT_EQ(game_.CloudPlayer().totalPurchases, total) << "The purchases are not paid once each";
  }

  void ArmKill() {
    frames_ = 0;
    if (plan_.aim == Aim::Purchase) {
      frames_ = std::numeric_limits<int>::min();
      ledger_.onPurchase = [this] { frames_ = std::max(frames_, 0); };
    }
    game_.afterStep = [this] {
      if (++frames_ < plan_.killFrame) return;
      if (plan_.aim != Aim::Save || SaveManager::SavesInFlight() > 0) Kill();
    };
  }

  bool Buy() {
    const char* const product = choices_.Pick(kProducts);
    const auto isThanking = [this] { return game_.IsTextShowing("Thank you!"); };
    return CloseWindows(game_) && OpenShop(game_) && BuyFromStore(game_, product) &&
           Await(game_, "the thanks", isThanking) && game_.WaitUntilAtRest() && game_.Tap("OK Button") &&
           game_.WaitUntilAtRest() && game_.Tap("WShop/Close Button") && game_.WaitUntilAtRest();
  }

  [[noreturn]] void Kill() {
    game_.afterStep = {};
    TellMoment();
    Json atKill = nullptr;
    if (const auto userId = SignedInUser(game_)) {
      const auto read = [this](std::string_view path) {
        if (plan_.callsReachTheCloud) return game_.ReadCloud(path);
        // Past the client, so that what the game has asked for in its last frame stays unsent.
        return cloud::CloudFile(platform::Profile(story_.DataFolder(), platform::kDefaultProfileName).CloudFile())
            .Read(path);
      };
      atKill = {{"userId", *userId}, {"nodes", OwnNodes(read, *userId)}};
      atKill["acknowledged"] = game_.AcknowledgedDataVersion();
    }
    story_.Tell("cloud", atKill.dump());
    story_.Kill(game_);
  }

  void TellMoment() const {
    const Core& core = Core::Instance();
    const Json moment = {
        {"bootOrLoading", !Core::initialSceneLoaded || Core::reInitializing || core.isLoadingScene},
        {"saveInFlight", SaveManager::SavesInFlight() > 0},
        {"purchaseUnconfirmed", !ReceiptsOf(game_).Pending().empty()},
    };
    story_.Tell("moment", moment.dump());
  }

  GameDriver& game_;
  Playthrough& story_;
  const Plan plan_;
  RandomSource choices_;
  Ledger ledger_;
  const int failuresBefore_ = FailureCount();
  int frames_ = 0;
};

void Count(KillSoakFigures& figures, const Json& moment) {
  ++figures.kills;
  figures.duringBootOrLoading += moment.at("bootOrLoading").get<bool>();
  figures.withSaveInFlight += moment.at("saveInFlight").get<bool>();
  figures.withPurchaseUnconfirmed += moment.at("purchaseUnconfirmed").get<bool>();
}

// Returns false when the story has failed.
bool PlayStory(KillSoakFigures& figures, RandomSource& random, int kills, bool isAdvanced) {
  const auto hasFailed = [failuresBefore = FailureCount()] { return FailureCount() > failuresBefore; };

  Playthrough story;
  const PlayerData advanced = VeteranPlayer(story.Now());
  story.Tell("met", isAdvanced ? JoinLessons(Lessons(kLessons.begin(), kLessons.end())) : "");
  story.Tell("ledger", "{}");
  story.Tell("cloud", "null");
  story.Tell("purchases before", std::to_string(isAdvanced ? advanced.totalPurchases : 0));
  for (int kill = 0; kill < kills && !hasFailed(); ++kill) {
    const Plan plan = PlanRun(random);
    SCOPED_TRACE(fmt::format("{} player, kill {} of the story, run seed {}", isAdvanced ? "an advanced" : "a new",
                             kill + 1, plan.seed));
    GameDriverOptions options{.seed = plan.seed};
    if (kill == 0 && isAdvanced) options.player = advanced;
    story.Tell("moment", "null");
    story.Play(options, [&](GameDriver& game) { KilledRun(game, story, plan).Play(); });
    const Json moment = Json::parse(story.Hear("moment"));
    if (!moment.is_null()) Count(figures, moment);
    story.PassTime(std::chrono::minutes(random.Range(1, 20 * 60)));
  }
  if (!hasFailed()) {
    const Plan plan = PlanRun(random);
    SCOPED_TRACE(fmt::format("the story's last start, run seed {}", plan.seed));
    story.Play({.seed = plan.seed}, [&](GameDriver& game) { KilledRun(game, story, plan).Check(); });
  }
  figures.purchases += static_cast<int>(Json::parse(story.Hear("ledger")).size());
  return !hasFailed();
}

}  // namespace

KillSoakFigures PlayKillSoak(uint64_t seed, int kills) {
  SCOPED_TRACE(fmt::format("kill soak of seed {}", seed));
  KillSoakFigures figures;
  RandomSource random(seed);
  const int stories = std::max(2, (kills + kKillsPerStory - 1) / kKillsPerStory);
  for (int index = 0; index < stories; ++index) {
    const int share = kills / stories + (index < kills % stories ? 1 : 0);
    if (!PlayStory(figures, random, share, index % 2 == 1)) ++figures.failedStories;
  }
  return figures;
}

}  // namespace yumblet
