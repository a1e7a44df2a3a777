#pragma once

#include "engine/scene/component.h"
#include "platform/kit/piece.h"
#include "platform/store.h"

namespace yumblet {

// Makes the Button on its node buy one product of the store. The IAPManager delivers it.
class IAPButton : public Component {
 public:
  explicit IAPButton(std::string productId) : productId_(std::move(productId)) {}

  // With the product's id, and with the name of the reason.
  Event<const std::string&> onPurchaseComplete;
  Event<const std::string&, const std::string&> onPurchaseFailed;

 private:
  void Awake() override;
  void Buy();

  std::string productId_;
};

// Throws when the store has no such product.
const platform::Product& ProductOf(std::string_view productId);

namespace kit {

// Shows the product's price, and is named as in "Buy gold_small Button".
Piece PurchaseButton(const platform::Product& product);

}  // namespace kit
}  // namespace yumblet
