/*
 * Plays the home by touches: placing monsters, feeding them, upgrading them, and the three
 * tutorials that teach this. The tutorial versions go through TapUnderHand, which first waits
 * until the hand points at the named object, so a wrong target shows up as a failed wait. Feeding
 * and upgrading share CollectItems and ConfirmUpgrade between the free steps and the tutorials.
 * Fixed pauses cover the card animations.
 */
#include "support/game/home_steps.h"

#include <gtest/gtest.h>

#include "engine/canvas/hit_test.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "game/economy/experience_manager.h"
#include "game/home/collection/line_up.h"
#include "game/home/produced_item_controller.h"
#include "game/player/save_queue.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// A little longer than a card takes to lift or to land.
constexpr float kCardSeconds = 0.6F;

const TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

bool IsHandOn(std::string_view name) {
  const Node* const target = Scenes::Find(name);
  // The object may not exist yet and the hand may be hidden; both count as not pointing. Less than
  // one unit apart counts as the same place.
  return target && HandSpot() && glm::distance(*HandSpot(), target->WorldPosition()) < 1;
}

bool TapUnderHand(GameDriver& game, std::string_view name) {
  return Await(game, fmt::format("the hand on \"{}\"", name), [name] { return IsHandOn(name); }) && game.Tap(name);
}

bool AwaitTutorialEnd(GameDriver& game, const std::string& id) {
  // Also satisfied when that tutorial is not running at all, so call it only once the tutorial has
  // begun.
  return Await(game, "the end of " + id, [&id] { return Tutorial().currentTutorialId != id; });
}

// Sweeps a finger over the first item that is in view.
void PickUpAnItem(GameDriver& game) {
  for (const ProducedItemController* item : Scenes::FindAllOfType<ProducedItemController>()) {
    const Vec2 at = Camera::Main()->WorldToScreen(item->GetNode().WorldPosition());
    // An item is passed over while it is off the safe area or while something else in the world is
    // hit at its spot. If none qualifies, nothing is tapped and the caller tries again later.
    if (Screen::safeArea.Contains(at) && !HitTestWorld(at)) return game.TapAt(at);
  }
}

bool DismissLevelUps(GameDriver& game) {
  const ExperienceManager& experience = *Core::Instance().experienceManager;
  // A level-up comes with a save, so asking before the save is through could find none due and
  // leave the window to open later.
  if (!Await(game, "the save", [] { return SaveManager::SavesInFlight() == 0; })) return false;
  while (experience.IsLevelUpDue() || experience.IsWLevelUpActive()) {
    if (!DismissLevelUp(game)) return false;
  }
  return true;
}

bool ConfirmUpgrade(GameDriver& game) {
  return AwaitWindow(game, "WUpgradeMonster") && game.Tap("Upgrade Btn Confirmation") &&
         AwaitWindow(game, "WMonstersInfo") && DismissLevelUps(game) && game.WaitUntilAtRest();
}

}  // namespace

bool CollectItems(GameDriver& game) {
  // The count is also 0 before the first item drops, and without this wait the loop below would
  // end at once.
  if (!Await(game, "the items", [] { return ProducedItemController::totalItems > 0; })) return false;
  while (ProducedItemController::totalItems > 0) {
    // Time passes between touches, so an item that was out of reach gets another chance in the
    // next round.
    game.Run(0.3F);
    PickUpAnItem(game);
  }
  return AwaitWindow(game, "WFeedSummary");
}

bool AwaitNoWindow(GameDriver& game) {
  return Await(game, "the windows to close", [] { return !Core::Instance().windowManager->currentActiveWindow(); });
}

bool PutMonster(GameDriver& game, int monster, int slotNumber) {
  const std::string card = fmt::format("Monster Slot {}", monster);
  if (!game.ScrollTo(card) || !game.Tap(card) || !game.Tap("Floating Button")) return false;
  // The card has to lift before the slot can take it, and the pause after the slot's tap lets it
  // land. The slot must exist, as the result of the search is used directly.
  game.Run(kCardSeconds);
  game.TapAt(Scenes::Find(fmt::format("Slot {}", slotNumber))->WorldPosition());
  game.Run(kCardSeconds);
  return true;
}

bool FeedMonsters(GameDriver& game) { return game.Tap("Feed Button") && CollectItems(game); }

bool UpgradeShownMonster(GameDriver& game) { return game.Tap("Upgrade Button") && ConfirmUpgrade(game); }

bool PlayPutMonstersTutorial(GameDriver& game) {
  if (!FollowTutorial(game, "put_monsters", {}, 1) || !TapUnderHand(game, "Monsters Button")) return false;
  for (int slot = 0; slot < 3; ++slot) {
    // The hand is expected to follow the collection's own order. The loop counts from 0 but the
    // slots are named from 1: the first monster in that order goes to "Slot 1".
    const auto next = static_cast<int>(LineUp::CollectionOrder().at(static_cast<size_t>(slot)));
    if (!TapUnderHand(game, fmt::format("Monster Slot {}", next)) || !TapUnderHand(game, "Floating Button"))
      return false;
    game.Run(kCardSeconds);
    if (!TapUnderHand(game, fmt::format("Slot {}", slot + 1))) return false;
  }
  game.Run(kCardSeconds);
  return TapUnderHand(game, "Close Button") && AwaitTutorialEnd(game, "put_monsters");
}

bool PlayFeedMonstersTutorial(GameDriver& game) {
  // Stops at step 1 to feed by hand, and picks the tutorial up again once the summary is closed.
  return FollowTutorial(game, "feed_monsters", {}, 1) && TapUnderHand(game, "Feed Button") && CollectItems(game) &&
         game.Tap("WFeedSummary/Close Button") && FollowTutorial(game, "feed_monsters");
}

bool PlayUpgradeMonsterTutorial(GameDriver& game) {
  if (!FollowTutorial(game, "upgrade_monster", {}, 1)) return false;
  for (const char* target : {"Monsters Button", "Monster Slot 0", "Floating Button 2", "Upgrade Button"}) {
    if (!TapUnderHand(game, target)) return false;
  }
  // Only waits for the hand here, because ConfirmUpgrade makes the tap itself; TapUnderHand would
  // press the button a second time.
  return Await(game, "the hand on the confirmation", [] { return IsHandOn("Upgrade Btn Confirmation"); }) &&
         ConfirmUpgrade(game) && TapUnderHand(game, "Close Button WMonstersInfo") &&
         TapUnderHand(game, "Close Button") && FollowTutorial(game, "upgrade_monster");
}

}  // namespace yumblet
