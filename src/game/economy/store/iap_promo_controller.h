#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace yumblet {

class IAPButton;

// The window that offers one product. It lies on the top layer, outside the stack of windows, and blocks the rest of
// the game until it is closed or its product has been bought.
class IAPPromoController : public Component {
 public:
  void Close() { GetNode().Destroy(); }

  Ref<IAPButton> iapButton;

 private:
  void Awake() override;
};

// The key of a product's template, and the one layout that all of them share.
inline std::string OfferKey(std::string_view productId) { return "iap_" + std::string(productId); }
void BuildOfferWindow(Node& root, std::string_view productId);

}  // namespace yumblet
