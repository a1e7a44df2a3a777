/*
 * Runs a feeding from the tap to the summary window. RequestFeed decides whether the player must
 * wait, may feed, or has no monsters to feed. FeedMonsters then starts the cooldown, settles what
 * each monster yields, starts one save for all of it and launches the routines. WaitForFeedTask
 * hands the items out after the save and brings the interface back once they are collected. The
 * slot number ties monsters, items and gains together throughout.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "game/core/core.h"
#include "game/economy/currency_utilities.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/home/collection/line_up.h"
#include "game/home/home_scene_controller.h"
#include "game/home/produced_item_controller.h"
#include "game/monsters/monster.h"
#include "game/player/cooldown_fill_controller.h"
#include "game/player/cooldown_manager.h"
#include "game/player/daily_limit.h"
#include "game/player/save_queue.h"
#include "game/player/save_wait.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/notifications_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu_controller.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

constexpr const char* kPlacement = "reduceFeedCooldown";
constexpr int kMinutesOff = Constants::WATCH_AD_FEED_CD_REDUCE;
// The food appears above the monster's middle, and each stage of the meal takes this long.
constexpr Vec2 kFoodOffset{0, 0.8F};
constexpr float kBiteSeconds = 0.5F;

void ReduceFeedCooldown() {
  const Core& core = Core::Instance();
  // A reference, so that the use is counted in the player data itself and the value queued next is
  // the new one.
  int64_t& counter = SaveManager::playerData.reduceFeedCdLimit;
  DailyLimit::CountUse(counter);
  SaveManager::AddToSaveQueue("reduceFeedCdLimit", counter);
  // The cooldown is shortened before it is queued, otherwise the save would carry the longer one.
  core.cooldownManager->ReduceCooldown(CooldownID::Feed, kMinutesOff);
  SaveManager::AddToSaveQueueCooldown(CooldownID::Feed);
  // Told on completion of the save. The capture refers to the Core instance, not to a local, so it
  // doesn't dangle when this function has returned.
  const auto tell = [&core] {
    core.windowManager->ShowInfo(fmt::format("Yay! Feed cooldown reduced by {0} minutes!", kMinutesOff),
                                 "Cooldown Reduced");
  };
  SaveManager::SaveToFirebaseAllQueued(
      {.immediatelyShowSpinner = true, .OnCompletedAction = tell, .autoSaveLocal = true, .blockInput = true});
}

void OfferShorterWait() {
  const Core& core = Core::Instance();
  const int64_t usesLeft =
      DailyLimit::UsesLeft(SaveManager::playerData.reduceFeedCdLimit, Constants::WATCH_AD_REDUCE_FEED_CD_LIMIT);
  const std::string wait = fmt::format("Please wait <#009100>{}</color> to feed your monsters again!",
                                       core.cooldownManager->GetCooldownString(CooldownID::Feed));
  // With no uses left today, or no ad loaded, the player just gets the waiting time, as an offer
  // could not be kept.
  if (usesLeft <= 0 || !core.adsManager->IsRewardedLoaded()) return core.windowManager->ShowInfo(wait);

  core.windowManager->ShowConfirmationWindow(
      "Reduce Cooldown",
      fmt::format("{0}\n\nOr you can watch an ad to reduce cooldown by <color=blue>{1} minutes</color>\n\n"
                  "<#CC9520>Today's limit: {2}</color>",
                  wait, kMinutesOff, usesLeft),
      [&core] { core.adsManager->ShowRewardedAd(ReduceFeedCooldown, kPlacement); }, {},
      "<sprite name=\"ads_icon\"> Watch", "Nope");
  // Reached only when the offer was made, so plain waiting messages aren't logged as offers.
  core.analyticsManager->AdOffer(kPlacement);
}

void AskForMonsters() {
  const Core& core = Core::Instance();
  core.windowManager->ShowInfo(
      "No monsters to feed! Please put some monsters first from the 'Monsters' menu", "No Monsters", true, [&core] {
        // The hand finds its target by node name, so this text must match the name that the home
        // layout gives the button.
        core.tutorialManager->ShowHandWithInitializationOnce("Monsters Button", TutorialManager::HandAnim::tap_bottom);
      });
}

ParticleSettings Hearts() {
  return {.sprite = "heart",
          .burst = 5,
          .startRadius = 0.5F,
          .lifetime = {0.7F, 1},
          .direction = {35, 145},
          .speed = {1.2F, 2},
          .drag = 1.5F,
          .size = {0.25F, 0.42F},
          .rotation = {-20, 20}};
}

}  // namespace

void HomeSceneController::RequestFeed() {
  // A monster that is still loading would miss its meal.
  const auto loaded = std::ranges::count_if(monsters, [](Ref<Monster> monster) { return monster != nullptr; });
  // An entry is null while its slot is empty or its monster still loads. With three slots taken
  // and two monsters loaded, the tap does nothing, and even the tutorial isn't told.
  if (loaded < LineUp::Occupied()) return;

  Core::Instance().tutorialManager->TriggerTutorial("button_clicked");
  // The cooldown is checked before the number of monsters, so an empty home on cooldown gets the
  // waiting message.
  if (Core::Instance().cooldownManager->IsOnCooldown(CooldownID::Feed)) {
    OfferShorterWait();
  } else if (loaded > 0) {
    FeedMonsters();
  } else {
    AskForMonsters();
  }
}

void HomeSceneController::FeedMonsters() {
  const Core& core = Core::Instance();
  // The cooldown must run before the button is updated, and before any routine starts, so that
  // another request meets it.
  core.cooldownManager->StartCooldown(CooldownID::Feed, Constants::FEED_CD);
  SaveManager::AddToSaveQueueCooldown(CooldownID::Feed);
  feedButtonController->UpdateButton();
  core.menuController->HideMenuButton();
  uiCanvas->SetActive(false);

  // The yield is settled now, not after the meal, so what is saved is also what appears later.
  // Slots without a monster stay empty in both.
  ItemsProduced itemsProduced;
  Gains gains;
  for (size_t slot = 0; slot < monsters.size(); ++slot) {
    if (!monsters[slot]) continue;
    itemsProduced[slot] = monsters[slot]->GetItemProduced();
    gains[slot] = CurrencyUtilities::AddToFirebaseSaveQueue(*itemsProduced[slot], AcquisitionKind::Soft,
                                                            TransactionContext::FeedReward);
    StartRoutine(ServeFood(monsters[slot]));
  }
  // The save begins here, after every gain has been queued, and runs while the monsters eat.
  StartRoutine(WaitForFeedTask(SaveManager::SaveToFirebaseAllQueued({.blockInput = true}), itemsProduced, gains));
  core.notificationsManager->UpdateNotification(NotificationID::FeedButton);
}

Routine HomeSceneController::ServeFood(Ref<Monster> monster) {
  const Ref<Node> food = Node::Create("Food");
  food->position = monster->GetNode().WorldPosition() + kFoodOffset;
  food->Add<SpriteRenderer>("food", Depth::kEffects);
  // The food starts at nothing and grows; OutBack takes it slightly past full size before it
  // settles.
  food->scale = Vec2(0);
  co_await Animate(food).Scale(1, kBiteSeconds).SetEase(Ease::OutBack);
  // The monster may have hopped on meanwhile.
  co_await Animate(food).Move(monster->GetNode().WorldPosition(), kBiteSeconds);
  PlayBurst(Hearts(), food->position);
  co_await Animate(food).Scale(0, kBiteSeconds);
  food->Destroy();
}

// Items and gains come by value, because the routine goes on after FeedMonsters and its locals
// have ended.
Routine HomeSceneController::WaitForFeedTask(AnyTask saveTask, ItemsProduced itemsProduced, Gains gains) {
  const Core& core = Core::Instance();
  // The two waits add up to 1.5 seconds, the length of ServeFood's three stages of 0.5. The sound
  // falls at 1.1, just after the food has reached the monster at 1.0. Change these times together
  // with kBiteSeconds.
  co_await Seconds(1.1F);
  Sound::Play("monster_eating");
  co_await Seconds(0.4F);
  // A save slower than the meal holds the routine here, before any item appears.
  co_await SavedBehindSpinner(saveTask);

  for (size_t slot = 0; slot < monsters.size(); ++slot) {
    // Goes by the items settled at the tap, so a monster that arrived during the meal is passed
    // over.
    if (!itemsProduced[slot]) continue;
    monsters[slot]->Produce(*itemsProduced[slot], gains[slot]);
    core.analyticsManager->LogEvent("feed_monster", "monster_id", std::string(NameOf(monsters[slot]->id)));
  }
  Sound::Play("collect_other");
  // The count is shared by the items of all monsters, so the summary waits for the last one.
  co_await Until([] { return ProducedItemController::totalItems == 0; });
  co_await Seconds(2);

  core.windowManager->ShowWindow("WFeedSummary", itemsProduced);
  core.menuController->ShowMenuButton();
  uiCanvas->SetActive(true);
}

}  // namespace yumblet
