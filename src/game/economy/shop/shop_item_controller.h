#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/economy/currency_data.h"

namespace yumblet {

// An entry of the shop, which explains its goods while it is selected.
class ShopItemController : public Component {
 public:
  void Describe(const CurrencyData& item);
  void Describe(PowderTypes powder);

 private:
  void Awake() override;

  std::string title_;
  std::string description_;
};

}  // namespace yumblet
