/*
 * Turns the developer panel's controls into actions. Start copies game settings into the toggles,
 * fills the item dropdown from the table of grants and switches the node off where the panel is
 * not wanted. From then on the buttons report a name to OnButtonClick, which slides panels, calls
 * a manager or goes on to Grant. Grant takes the table row at the dropdown's index and hands the
 * text field to that row's function, so the dropdown and the table must keep the same order.
 */
#include "game/services/debug_panel_controller.h"

#include <algorithm>
#include <array>

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/core/game_settings.h"
#include "game/economy/experience_manager.h"
#include "game/economy/items_manager.h"
#include "game/economy/store/tuning_manager.h"
#include "game/garden/garden_scene_controller.h"
#include "game/monsters/monster_id.h"
#include "game/player/save_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/push_notifications_manager.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// Each of these tells whether it could read the field.
template <ItemsSubType kItem>
bool GrantItem(std::string_view field) {
  const auto amount = ParseNumber<int>(field);
  // This asks whether a number was read, not whether it is nonzero, so a field of "0" still
  // reaches Add and counts as read.
  if (amount)
    Core::Instance().itemsManager->Add(AcquisitionKind::Soft, TransactionContext::Cheat, kItem, *amount, true);
  return amount.has_value();
}

bool GrantExperience(std::string_view field) {
  const auto amount = ParseNumber<int>(field);
  if (amount) Core::Instance().experienceManager->Add(*amount, true);
  return amount.has_value();
}

bool GrantMonster(std::string_view field) {
  const auto id = Utilities::TryParseEnum<MonsterID>(field);
  // The id's number is the index into monsters, and at() throws if it lies outside. The field
  // names the monster, so one press gives exactly one exp.
  if (id) ++SaveManager::playerData.monsters.at(static_cast<size_t>(*id)).exp;
  return id.has_value();
}

struct GrantOption {
  const char* name;
  const char* defaultField;
  bool (*grant)(std::string_view field);
};

using enum ItemsSubType;
// A row's index here is its index in the dropdown: 0 is Gold with "100", 13 is Experience with "5"
// and 14 is Monster with "Mon0". A new row needs a name, a default text and a function that reads
// the field.
constexpr auto kGrants = std::to_array<GrantOption>({
    {"Gold", "100", GrantItem<Gold>},
    {"Diamond", "10", GrantItem<Diamond>},
    {"Prize Token", "10", GrantItem<PrizeToken>},
    {"Catch Token", "10", GrantItem<CatchToken>},
    {"Help Token", "10", GrantItem<HelpToken>},
    {"Super Claw", "10", GrantItem<SuperClaw>},
    {"Ultra Claw", "10", GrantItem<UltraClaw>},
    {"Master Claw", "10", GrantItem<MasterClaw>},
    {"Blue Shard", "10", GrantItem<BlueShard>},
    {"Green Shard", "10", GrantItem<GreenShard>},
    {"Purple Shard", "10", GrantItem<PurpleShard>},
    {"Red Shard", "10", GrantItem<RedShard>},
    {"Yellow Shard", "10", GrantItem<YellowShard>},
    {"Experience", "5", GrantExperience},
    {"Monster", "Mon0", GrantMonster},
});

void SlideOver(PanelController& panel) { panel.tweenedIn ? panel.TweenOut() : panel.TweenIn(); }

void ShowTestAd() {
  Core::Instance().adsManager->ShowRewardedAdOrApologize(
      [] { Core::Instance().windowManager->ShowInfo("Success! Reward Granted!"); }, "debugPanel");
}

void RespawnGarden() {
  const Node* const controller = Scenes::FindWithTag("GameController");
  // In a scene without the tagged node, or where that node has no garden controller, the command
  // does nothing.
  if (auto* const garden = controller ? controller->Get<GardenSceneController>() : nullptr) garden->Respawn(false);
}

}  // namespace

void DebugPanelController::Start() {
  Mirror(*tutorialToggle, GameSettings::showTutorials);
  Mirror(*unlockFeaturesToggle, GameSettings::unlockAllFeatures);
  Mirror(*showAdsToggle, GameSettings::showAds);
  for (const GrantOption& option : kGrants) addItemDropdown->options.emplace_back(option.name);
  Listen(addItemDropdown->onValueChanged, [this](int idx) { OnAddItemFilterChanged(idx); });
  // The listener above answers changes only, so the default text of row 0 is put in by hand.
  OnAddItemFilterChanged(0);
  // Outside development builds the node goes off whatever showDebugPanel says. The component
  // stays, so AppendOverlayDebugText can still be called on it, and ShowError looks at this state
  // before it slides anything in.
  if (!IsDevelopmentBuild() || !GameSettings::showDebugPanel) GetNode().SetActive(false);
}

// The listener keeps a reference to the setting, so this suits only variables that outlive the
// toggle, such as the statics of GameSettings. isOn is set before the listener exists, so the
// first copy cannot slide the panel out.
void DebugPanelController::Mirror(Toggle& toggle, bool& setting) {
  toggle.isOn = setting;
  Listen(toggle.onValueChanged, [this, &setting](bool enable) {
    debugPanelPC->TweenOut();
    setting = enable;
  });
}

void DebugPanelController::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName == "close") {
    debugPanelPC->TweenOut();
  } else if (btnName == "toggle" && !debugPanelPC->isTweening) {
    // Reached only while the panel stands still, so a second tap during the slide does not turn it
    // round.
    SlideOver(*debugPanelPC);
  } else if (btnName == "debug_text") {
    ToggleOverlay();
  } else if (btnName == "fps" && !debugPanelPC->isTweening) {
    debugPanelPC->TweenOut();
    SlideOver(*fpsCounterPC);
  } else if (btnName == "add") {
    Grant();
  } else if (btnName == "show_ad") {
    ShowTestAd();
  } else if (btnName == "iap_promo") {
    Core::Instance().tuningManager->ShowIAPPromo(IAPPromoCategory::CatchBundle);
  } else if (btnName == "respawn") {
    RespawnGarden();
  } else if (btnName == "test_notif") {
    Core::Instance().pushNotificationsManager->ScheduleTestNotifications();
  }
}

void DebugPanelController::OnAddItemFilterChanged(int idx) {
  // at() throws for an index outside the table; a negative one turns into a huge size_t and throws
  // too.
  addItemInput->text = kGrants.at(static_cast<size_t>(idx)).defaultField;
}

void DebugPanelController::Grant() const {
  const GrantOption& option = kGrants.at(static_cast<size_t>(addItemDropdown->value));
  // With Gold chosen, " 50 " is trimmed and adds 50, while "abc" adds nothing and is logged as it
  // was typed.
  if (!option.grant(Trim(addItemInput->text))) Log::Warning("Cannot grant {}: \"{}\"", option.name, addItemInput->text);
}

}  // namespace yumblet
