/*
 * A click plays a sound and starts the store's purchase task, whose outcome goes out as one of two
 * events; nothing is paid out here, since the payout follows from the store's own event.
 */
#include "game/economy/store/iap_button.h"

#include "engine/audio/sound.h"
#include "engine/canvas/button.h"
#include "game/core/core.h"
#include "platform/kit/kit.h"

namespace yumblet {

void IAPButton::Awake() {
  Listen(GetNode().Get<Button>()->onClick, [this] { Buy(); });
}

void IAPButton::Buy() {
  Sound::Play("pop");
  WhenDone(Core::Instance().services.store.Buy(productId_), [this](const Task<platform::Purchase>& purchase) {
    if (purchase.Succeeded()) {
      onPurchaseComplete(productId_);
    } else {
      onPurchaseFailed(productId_, purchase.Error().message);
    }
  });
}

const platform::Product& ProductOf(std::string_view productId) {
  // Turns a null result into an exception, so callers can use the reference without a check of
  // their own.
  if (const platform::Product* const product = Core::Instance().services.store.FindProduct(productId)) return *product;
  throw std::out_of_range(fmt::format("The store has no product \"{}\".", productId));
}

kit::Piece kit::PurchaseButton(const platform::Product& product) {
  return TextButton(fmt::format("Buy {} Button", product.id), product.localizedPrice, Skin::Green)
      .Add<IAPButton>(product.id);
}

}  // namespace yumblet
