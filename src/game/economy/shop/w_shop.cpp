/*
 * Opens the shop window at a wanted section, scrolls it and ties it to the tutorial. InitWithData
 * keeps the item, and FinishOpening uses it once the window is open: it scrolls, points the hand
 * at a button if the item has one, and only then reports window_opened. The tutorial answers with
 * actions by name, which can lock the close button, the back key and the list. That lock,
 * closeButtonDisabled_, is also read when claws are bought.
 */
#include "game/economy/shop/w_shop.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/selectable.h"
#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// How far below the top of the list a section that the shop scrolls to begins, in canvas units: the end of the one
// before it shows above, so that the player sees that the list goes on upwards.
constexpr float kSectionBelowTop = 120;

TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }

ShopCategory CategoryOf(ShopItem item) {
  switch (item) {
    case ShopItem::Gems: return ShopCategory::Gems;
    case ShopItem::SuperClaw:
    case ShopItem::UltraClaw:
    case ShopItem::MasterClaw: return ShopCategory::Claws;
    case ShopItem::CatchToken:
    case ShopItem::HelpToken:
    case ShopItem::PrizeToken: return ShopCategory::Batteries;
    case ShopItem::RedFeather:
    case ShopItem::BlueFeather:
    case ShopItem::GoldFeather: return ShopCategory::Feathers;
    default: return ShopCategory::Gold;
  }
}

// The hand points only at batteries.
const char* ButtonToPointAt(ShopItem item) {
  switch (item) {
    case ShopItem::CatchToken: return "Buy Catch Battery Button";
    case ShopItem::HelpToken: return "Buy Help Battery Button";
    case ShopItem::PrizeToken: return "Buy Prize Battery Button";
    default: return nullptr;
  }
}

}  // namespace

void WShop::OpenAt(ShopItem item) {
  WindowManager& windows = *Core::Instance().windowManager;
  if (windows.IsWindowCurrentlyActive("WShop")) {
    windows.currentActiveWindow()->Get<WShop>()->ScrollTo(CategoryOf(item));
  } else {
    windows.ShowWindow("WShop", item);
  }
}

void WShop::Awake() {
  tutorialActions_ =
      Tutorial().OnTutorialAction.Subscribe([this](const std::string& action) { OnTutorialAction(action); });
  // A tooltip would stay behind when its entry moves.
  Listen(scrollRect->onValueChanged, [](Vec2) { Selectable::DeselectAll(); });
  RefreshPrices();
}

void WShop::InitWithData(const std::any& data) { openedAt_ = std::any_cast<ShopItem>(data); }

void WShop::OnWindowOpened() { StartRoutine(FinishOpening()); }

Routine WShop::FinishOpening() {
  co_await NextFrame();
  if (openedAt_) ScrollTo(CategoryOf(*openedAt_));
  co_await NextFrame();
  if (const char* const button = openedAt_ ? ButtonToPointAt(*openedAt_) : nullptr) {
    Tutorial().ShowHandWithInitializationOnce(button, TutorialManager::HandAnim::tap_bottom);
  }
  Tutorial().TriggerTutorial("window_opened");
}

void WShop::OnWindowReactivated() { Tutorial().SetHandAsLastSibling(); }

void WShop::OnWindowBeginClose() { Tutorial().TriggerTutorial("window_begin_close"); }

void WShop::OnWindowClosed() {
  // Ended first, so that an action sent in answer to window_closed no longer reaches this window.
  tutorialActions_.End();
  Tutorial().TriggerTutorial("window_closed");
}

void WShop::ScrollTo(ShopCategory category) {
  Node& content = *scrollRect->content;
  // The positions read below are right only once the layout is up to date.
  RebuildLayout(content);
  const float range = scrollRect->Range().y;
  // A list that fits its view has nothing to scroll, and a range of 0 would be divided by below.
  if (range <= 0) return;
  // Positions on screen, and the screen's size of one canvas unit.
  const float unit = content.WorldRect().Size().y / content.Size().y;
  const float target = content.Parent()->WorldRect().max.y - kSectionBelowTop * unit;
  const float sectionTop = categoryPanels.at(static_cast<size_t>(category))->WorldRect().max.y;
  // The distance is turned from screen to canvas units and then into a share of the range. With a
  // unit of 0.5, a view top at 1000 gives a target of 940; a section top at 640 is 300 too low,
  // which is 600 canvas units, and with a range of 2000 the position falls by 0.3.
  scrollRect->SetVerticalPosition(scrollRect->NormalizedPosition().y + (sectionTop - target) / unit / range);
}

void WShop::OnButtonClick(const std::string& btnName) {
  if (btnName != "close" || closeButtonDisabled_) return;
  Tutorial().TriggerTutorial("button_clicked");
  Core::Instance().windowManager->CloseActiveWindow();
}

void WShop::OnRefillClick() { Core::Instance().firebaseManager->RefillPrizeToken(false); }

void WShop::OnTutorialAction(const std::string& action) {
  // Other actions must leave here: the next line would take them for an unlock, as it compares
  // with one name only.
  if (action != "enable_close_window" && action != "disable_close_window") return;
  closeButtonDisabled_ = action == "disable_close_window";
  Controller().closableByPressingBack = !closeButtonDisabled_;
  scrollRect->SetEnabled(!closeButtonDisabled_);
}

}  // namespace yumblet
