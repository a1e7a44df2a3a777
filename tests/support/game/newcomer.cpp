#include "support/game/newcomer.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/core/core.h"
#include "game/data/monster_data.h"
#include "game/economy/balances.h"
#include "game/economy/currency_utilities.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/home/collection/monster_upgrade.h"
#include "game/monsters/monster_rules.h"
#include "game/player/cooldown_manager.h"
#include "game/player/local_save_manager.h"
#include "game/prize_machine/prize_machine_scene_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"
#include "support/game/claw_bot.h"
#include "support/game/economy_steps.h"
#include "support/game/garden_steps.h"
#include "support/game/home_steps.h"
#include "support/game/prize_machine_player.h"
#include "support/game/social_steps.h"
#include "support/game/visit_tutorials.h"

namespace yumblet {
namespace {

// Catch attempts in one day, at most; batteries usually run out first.
constexpr int kAttemptsADay = 25;
constexpr int kFailuresForFreeClaws = 3;
// In gems, with all three stages open.
constexpr int kDearestRespawn = 35;

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }
const PlayerData& Player() { return SaveManager::playerData; }
bool IsOnCooldown(CooldownID id) { return Core::Instance().cooldownManager->IsOnCooldown(id); }
bool HasBatteries(int count) { return Core::Instance().itemsManager->HasAmount(ItemsSubType::CatchToken, count); }
bool HasHelpBatteries() { return Core::Instance().itemsManager->HasAmount(ItemsSubType::HelpToken, 1); }
bool IsIn(SceneID scene) { return Core::IsActiveScene(scene) && !Core::Instance().isLoadingScene; }

// The colours of the runes that a monster makes at its level, as its details show them.
std::set<int> RuneColours(int monster) {
  const auto id = static_cast<MonsterID>(monster);
  const std::vector<std::string>& items = MonsterRules::GetRow(id)._ProducedItems;
  std::set<int> colours;
  for (int item = 0; item < std::min(MonsterRules::GetLevel(id), static_cast<int>(items.size())); ++item) {
    const std::optional<ItemsSubType> subType =
        CurrencyUtilities::ParseSingle(items.at(static_cast<size_t>(item))).GetSubType();
    if (const auto colour = subType ? Balances::ShardIndex(*subType) : std::nullopt) colours.insert(*colour);
  }
  return colours;
}

class Newcomer {
 public:
  // Each lesson met is told to the story at once, since the run may be killed.
  Newcomer(GameDriver& game, Playthrough& story, Lessons& met) : game_(game), story_(story), met_(met) {}

  // One run of the game, once it has booted: whatever the player can do today, in each of the three scenes.
  bool PlayADay() {
    // First where the game opens, which is where it leads a beginner.
    constexpr std::array kScenes = {SceneID::HomeScene, SceneID::PrizeMachineScene, SceneID::GardenScene};
    const SceneID first = *std::ranges::find_if(kScenes, &Core::IsActiveScene);
    if (!Visit(first)) return false;
    for (const SceneID scene : kScenes) {
      if (scene != first && !Visit(scene)) return false;
    }
    return Visit(SceneID::HomeScene) && game_.WaitUntilAtRest();
  }

 private:
  bool Visit(SceneID scene) {
    if (!IsIn(scene) && !TravelTo(scene)) return false;
    switch (scene) {
      case SceneID::HomeScene: return PlayHome();
      case SceneID::PrizeMachineScene: return PlayPrizeMachine();
      case SceneID::GardenScene: return PlayGarden();
      default: return false;
    }
  }

  // Through the side menu, as a player goes.
  bool TravelTo(SceneID scene) {
    // Feeding or an upgrade may have brought a level-up, which stands in the way.
    if (Core::Instance().experienceManager->IsWLevelUpActive() && !DismissLevelUp(game_)) return false;
    // The side menu of the home has no way to the garden: the home's own button leads there.
    const bool isFromHome = scene == SceneID::GardenScene && IsIn(SceneID::HomeScene);
    const char* const button = scene == SceneID::HomeScene           ? "Btn Home"
                               : scene == SceneID::PrizeMachineScene ? "Btn Prize"
                               : isFromHome                          ? "Garden Button"
                                                                     : "Btn Catch";
    if (!game_.CanTap(button)) {
      if (!game_.Tap("Menu Button")) return false;
      game_.Run(0.6F);
    }
    return game_.Tap(button) && game_.WaitForScene(scene) && Settle();
  }

  // Lets the scene show what it has to show, plays the lessons that it starts, one after another, and closes what
  // else opened.
  bool Settle() {
    for (int lesson = 0; lesson < static_cast<int>(kLessons.size()); ++lesson) {
      (void)game_.RunUntil([] { return !Tutorial().currentTutorialId.empty(); }, 3);
      if (Tutorial().currentTutorialId.empty()) return CloseWindows(game_);
      if (!PlayLesson(Tutorial().currentTutorialId)) return false;
    }
    ADD_FAILURE() << "The lessons do not end";
    return false;
  }

  bool PlayLesson(const std::string id) {
    Meet(id);
    if (id == "intro") {
      Meet("drone_control", "monster_power", "catch_batteries");
      return PlayFirstCatches(game_);
    }
    if (id == "drone_control" || id == "monster_power" || id == "catch_batteries") return PlayCatchLesson(game_, id);
    if (id == "respawn_monsters") {
      Meet("prize_machine", "refill_batteries");
      return PlayRespawnTutorial(game_) && PlayPrizeMachineTutorials(game_);
    }
    if (id == "prize_machine" || id == "refill_batteries") {
      Meet("refill_batteries");
      return PlayPrizeMachineTutorials(game_);
    }
    if (id == "put_monsters") return PlayPutMonstersTutorial(game_);
    if (id == "feed_monsters") return PlayFeedMonstersTutorial(game_);
    if (id == "upgrade_monster") return PlayUpgradeMonsterTutorial(game_);
    if (id == "free_feathers") return PlayFreeFeathersTutorial(game_);
    if (id == "upgrades") return PlayUpgradesTutorial(game_);
    if (id == "free_claws") {
      // The lesson ends on the catch button, which in an emptied garden of the player's own offers a refill instead.
      const bool isEmpty = !GardenSceneController::isVisiting && MonsterRules::GetTotalAvailableMonsters() == 0;
      return PlayFreeClawsTutorial(game_) && (isEmpty ? CloseWindows(game_) : Attempt());
    }
    if (id == "visit_neighbor") {
      Meet("visit_completed");
      return PlayVisitNeighborTutorial(game_) && HelpBuiltInNeighbour();
    }
    if (id == "visit_completed") return PlayVisitCompletedTutorial(game_);
    ADD_FAILURE() << "The journey does not know the lesson \"" << id << "\"";
    return false;
  }

  template <class... Ids>
  void Meet(const Ids&... ids) {
    (met_.emplace(ids), ...);
    story_.Tell("met", JoinLessons(met_));
  }

  // Each returns early, with true, when a lesson has led the player to another scene.
  bool PlayHome() {
    if (!Settle()) return false;
    if (!IsIn(SceneID::HomeScene)) return true;
    if (!FillTheHome()) return false;
    const bool hasMonsters = std::ranges::any_of(Player().monstersInHome, [](int slot) { return slot >= 0; });
    if (hasMonsters && !IsOnCooldown(CooldownID::Feed) &&
        !(FeedMonsters(game_) && game_.Tap("WFeedSummary/Close Button") && Settle())) {
      return false;
    }
    return UpgradeMonsters();
  }

  // Spends the gold on the monsters that are ready, once the lessons no longer need them as they are.
  bool UpgradeMonsters() {
    if (!HasMetEveryLesson()) return true;
    const auto isDue = [](int monster) {
      const auto id = static_cast<MonsterID>(monster);
      return MonsterRules::IsUpgradable(id) && Player().gold >= MonsterUpgrade::Price(id);
    };
    std::vector<int> due;
    for (int monster = 0; monster < std::ssize(Player().monsters); ++monster) {
      if (isDue(monster)) due.push_back(monster);
    }
    if (due.empty()) return true;
    if (!game_.Tap("Monsters Button") || !AwaitWindow(game_, "WMonsters")) return false;
    for (const int monster : due) {
      const std::string card = fmt::format("Monster Slot {}", monster);
      if (!isDue(monster)) continue;
      if (!game_.ScrollTo(card) || !game_.Tap(card) || !game_.Tap("Floating Button 2") ||
          !AwaitWindow(game_, "WMonstersInfo")) {
        return false;
      }
      while (isDue(monster)) {
        if (!UpgradeShownMonster(game_)) return false;
      }
      if (!game_.Tap("Close Button WMonstersInfo") || !AwaitWindow(game_, "WMonsters")) return false;
    }
    return game_.Tap("WMonsters/Close Button") && game_.WaitUntilAtRest() && Settle();
  }

  bool HasMetEveryLesson() const { return met_.size() == kLessons.size(); }

  // More monsters at home make more when fed, and each makes runes of its own colours. The machines want runes of
  // every colour, so once the home is full a monster that brings a colour it lacks takes the place of one whose
  // colours the others make too.
  bool FillTheHome() {
    const auto& home = Player().monstersInHome;
    const auto isAtHome = [&home](int monster) { return std::ranges::find(home, monster) != home.end(); };
    std::vector<int> homeless;
    for (int monster = 0; monster < std::ssize(Player().monsters); ++monster) {
      if (MonsterRules::IsCaught(monster) && !isAtHome(monster)) homeless.push_back(monster);
    }
    bool isOpen = false;
    for (const int monster : homeless) {
      const auto slot = SlotFor(monster);
      if (!slot) continue;
      if (!isOpen && !(game_.Tap("Monsters Button") && AwaitWindow(game_, "WMonsters"))) return false;
      isOpen = true;
      if (!PutMonster(game_, monster, *slot + 1)) return false;
    }
    return !isOpen || (game_.Tap("WMonsters/Close Button") && game_.WaitUntilAtRest() && Settle());
  }

  // A free slot, or the slot of a monster that can give way to this one.
  static std::optional<int> SlotFor(int monster) {
    const auto& home = Player().monstersInHome;
    if (const auto free = std::ranges::find(home, -1); free != home.end()) return static_cast<int>(free - home.begin());
    const auto madeAtHome = [&home](int leaving) {
      std::set<int> colours;
      for (const int other : home) {
        if (other != leaving) colours.merge(RuneColours(other));
      }
      return colours;
    };
    if (std::ranges::includes(madeAtHome(-1), RuneColours(monster))) return std::nullopt;
    // The newest give way first.
    for (int slot = static_cast<int>(home.size()) - 1; slot >= 0; --slot) {
      if (std::ranges::includes(madeAtHome(home.at(slot)), RuneColours(home.at(slot)))) return slot;
    }
    return std::nullopt;
  }

  bool PlayPrizeMachine() {
    if (!Settle()) return false;
    if (!IsIn(SceneID::PrizeMachineScene)) return true;
    // The free refill is there only while no battery is left.
    if (!IsOnCooldown(CooldownID::PrizeTokenRefill) && Player().prizeTokens == 0) {
      const int before = Player().prizeTokens;
      if (!WaitForPrizeMachine(game_, PrizeMachineGameState::Idle) || !game_.Tap("Refill Button") ||
          !game_.RunUntil([before] { return Player().prizeTokens > before; })) {
        ADD_FAILURE() << "The refill paid nothing";
        return false;
      }
    }
    return Player().prizeTokens == 0 || (PlayBatteriesDown(game_) && game_.WaitUntilAtRest() && Settle());
  }

  bool PlayGarden() {
    for (int attempt = 0; attempt < kAttemptsADay; ++attempt) {
      if (!AwaitGarden(game_) || !Settle()) return false;
      if (!IsIn(SceneID::GardenScene) || GardenSceneController::isVisiting) return true;
      if (TutorialManager::IsVisitNeighborDummyActive() && HasHelpBatteries()) {
        if (!VisitBuiltInNeighbour()) return false;
        continue;
      }
      if (!HasBatteries(1)) return true;
      if (MonsterRules::GetTotalAvailableMonsters() == 0 && !RespawnForGems()) return true;
      // Three misses in a row, as a beginner has them, bring the lesson on stronger claws, until it has given them.
      // The careful bot would rarely get there by itself.
      if (met_.contains("visit_completed") && !Player().gotFreeClaws && HasBatteries(kFailuresForFreeClaws + 1)) {
        for (int miss = 0; miss < kFailuresForFreeClaws; ++miss) {
          if (!GrabThinAir(game_) || !FinishAttempt(game_)) return false;
        }
        continue;
      }
      if (!Attempt()) return false;
    }
    return true;
  }

  // A lesson on neighbours that was cut short after its gift, or help batteries that ran out, leave the built-in
  // neighbour in the list, with the garden still to empty.
  bool VisitBuiltInNeighbour() {
    return OpenSocialWindow(game_) && game_.Tap("Button Catch (Alien)") && AwaitGarden(game_) && HelpBuiltInNeighbour();
  }

  // In the built-in neighbour's garden: catches while the help batteries last, and goes home when they run out, to
  // come back once the game has paid more.
  bool HelpBuiltInNeighbour() {
    if (!CatchInAlienGarden(game_)) return false;
    if (!TutorialManager::IsVisitNeighborDummyActive()) return PlayVisitCompletedTutorial(game_);
    return game_.Tap("Back Button") && AwaitGarden(game_);
  }

  // An empty garden fills again for gems. The lesson on neighbours needs it empty, so this waits for the lessons.
  bool RespawnForGems() {
    if (!HasMetEveryLesson() || Player().diamonds < kDearestRespawn) return false;
    const int gems = Player().diamonds;
    return game_.Tap("Respawn Button") && AwaitWindow(game_, "WRespawnMonsters") && game_.Tap("Yes Btn") &&
           game_.RunUntil([gems] { return Player().diamonds < gems; }) && AwaitGarden(game_) &&
           MonsterRules::GetTotalAvailableMonsters() > 0;
  }

  bool Attempt() {
    // An offer may come up just as the player reaches for the button.
    for (int tries = 0; !game_.CanTap(kClawButton); ++tries) {
      if (tries == 3 || !CloseWindows(game_)) {
        ADD_FAILURE() << "The catch button stays out of reach";
        return false;
      }
    }
    if (!TakeNormalClawWhenOut(game_)) return false;
    ClawBot(game_).Attempt();
    return FinishAttempt(game_);
  }

  GameDriver& game_;
  Playthrough& story_;
  Lessons& met_;
};

}  // namespace

std::string JoinLessons(const Lessons& lessons) { return fmt::format("{}", fmt::join(lessons, " ")); }

Lessons SplitLessons(std::string_view text) {
  Lessons lessons;
  for (const auto word : std::views::split(text, ' ')) {
    if (!word.empty()) lessons.emplace(word.begin(), word.end());
  }
  return lessons;
}

bool PlayADayAsNewcomer(GameDriver& game, Playthrough& story, Lessons& met) {
  return Newcomer(game, story, met).PlayADay();
}

}  // namespace yumblet
