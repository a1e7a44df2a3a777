/*
 * Registers the builders of the economy's windows and panels by name, so that other code can make
 * them from the name alone.
 */
#include "game/economy/economy_templates.h"

#include "engine/scene/templates.h"
#include "game/economy/balance_panels.h"
#include "game/economy/shop/w_shop.h"
#include "game/economy/store/iap_manager.h"
#include "game/economy/store/iap_promo_controller.h"
#include "game/economy/w_level_up.h"

namespace yumblet {

void RegisterEconomy() {
  // A temporary panel is told its item after it has been made.
  Templates::Register("Items Panel", [](Node& root) { kit::OnPlate(kit::ItemsPanel(ItemsSubType::Gold)).Fill(root); });
  // Both panel names must equal those that ItemsManager and ExperienceManager hand to
  // CurrencyManager.
  Templates::Register("Experience Panel", [](Node& root) { kit::OnPlate(kit::ExperiencePanel()).Fill(root); });
  Templates::Register("level_up", BuildLevelUpWindow);
  RegisterWindow("WShop", BuildShopWindow);
  for (const std::string_view productId : IAPManager::ProductIds()) {
    // Captured by value, because the loop variable is gone when the builder runs.
    Templates::Register(OfferKey(productId), [productId](Node& root) { BuildOfferWindow(root, productId); });
  }
}

}  // namespace yumblet
