#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/currency_data.h"
#include "platform/store.h"

namespace yumblet {

// Pays out the store's purchases exactly once. A purchase is confirmed to the store only when the cloud holds its
// record, which travels in the same update as its payouts. Until then the store delivers it again at every start.
//
// It lives for the whole process, and listens to the store by itself.
class IAPManager : public Component {
 public:
  // The number that a product adds to the player's purchase total, if it is listed.
  static std::optional<int64_t> IapPrice(std::string_view productId);
  // Throws unless the payout is a whole number of an item.
  static CurrencyData ItemOf(const platform::Payout& payout);
  // The ids of the listed products.
  static std::vector<std::string_view> ProductIds();

  // For every initialisation of the game: gives up the deliveries under way and has the store begin them again.
  void InitStore();

  // Opens the offer window of a product. The action runs once the window exists.
  void ShowIAPPromo(const std::string& productId, Action onPromoShowed = {});

 private:
  void Awake() override;
  void Update() override;
  void OnPurchasedItem(const platform::Purchase& purchase);
  Routine Deliver(platform::Purchase purchase);

  // Purchases are delivered one at a time, so that the record of one is saved before the next is looked up.
  std::deque<platform::Purchase> waiting_;
  JobHandle delivery_;
};

}  // namespace yumblet
