/*
 * A fixed table links product ids to numbers and answers two questions: the number of one id, and
 * the list of all ids. IAPManager adds the number to the player's purchase total, and both it and
 * TuningManager send it to the tuning service as "price". Changing an entry therefore affects
 * saved totals and reported prices alike.
 */
#include <algorithm>

#include "game/economy/store/iap_manager.h"

namespace yumblet {
namespace {

struct Price {
  std::string_view productId;
  int64_t number;
};

// clang-format off
constexpr Price kPrices[] = {
  {"diamonds_small", 12000},          {"diamonds_medium", 49000},         {"diamonds_large", 99000},
  {"diamonds_xl", 199000},            {"diamonds_xxl", 499000},           {"diamonds_xxxl", 999000},
  {"gold_small", 12000},              {"gold_medium", 49000},             {"gold_large", 99000},
  {"gold_xl", 199000},                {"gold_xxl", 499000},               {"gold_xxxl", 999000},
  {"gold_pack_m", 25000},             {"gems_pack_m", 25000},
  {"catch_bundle", 12000},            {"catch_bundle_m", 25000},
  {"catch_bundle_l", 35000},          {"catch_bundle_xl", 49000},
  {"starter_catch_bundle_s", 12000},  {"starter_catch_bundle_m", 25000},
  {"ultra_catch_bundle_s", 49000},    {"ultra_catch_bundle_m", 99000},    {"ultimate_catch_bundle_s", 199000},
  {"help_bundle", 25000},             {"help_bundle_m", 49000},           {"help_bundle_l", 99000},
  {"starter_help_bundle_s", 25000},   {"starter_help_bundle_m", 49000},
  {"starter_pack_s", 12000},          {"starter_pack_m", 25000},
  {"starter_pack_l", 35000},          {"starter_pack_xl", 49000},
  {"special_offer_s", 12000},         {"special_offer_m", 25000},         {"special_offer_l", 35000},
  {"special_offer_xl", 49000},        {"special_offer_xxl", 99000},       {"special_offer_xxxl", 199000},
};
// clang-format on

}  // namespace

// The id must match exactly: "gold_medium" gives 49000, "gold" gives no value. The result is empty
// rather than 0 for an unlisted id, so callers can leave the price out.
std::optional<int64_t> IAPManager::IapPrice(std::string_view productId) {
  const auto price = std::ranges::find(kPrices, productId, &Price::productId);
  return price == std::end(kPrices) ? std::nullopt : std::optional(price->number);
}

// The ids come in table order. The views point at string literals, so they stay valid for the
// whole run.
std::vector<std::string_view> IAPManager::ProductIds() {
  std::vector<std::string_view> ids;
  for (const Price& price : kPrices) ids.push_back(price.productId);
  return ids;
}

}  // namespace yumblet
