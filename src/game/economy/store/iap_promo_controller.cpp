/*
 * Closes the offer window once its button reports a purchase, and only logs a failure, so the
 * window stays open for another try.
 */
#include "game/economy/store/iap_promo_controller.h"

#include "game/core/core.h"
#include "game/economy/store/iap_button.h"

namespace yumblet {

void IAPPromoController::Awake() {
  Keep(Core::Instance().blockInput.Take());
  // The button has to be bound before Awake runs, because it is dereferenced here.
  Listen(iapButton->onPurchaseComplete, [this](const std::string& productId) {
    Log::Info("IAP Promo Purchase Complete: {}", productId);
    Close();
  });
  Listen(iapButton->onPurchaseFailed, [](const std::string& productId, const std::string& reason) {
    Log::Info("IAP Promo Purchase Failed: {} Reason: {}", productId, reason);
  });
}

}  // namespace yumblet
