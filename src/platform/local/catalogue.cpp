/*
 * Builds the table of things for sale once and hands out a reference to it. Each row holds an id,
 * a title, a price text and a list of payouts, which the small helpers above the table fill in, so
 * that a row states just amounts. LocalStore looks products up here by id, both for a new purchase
 * and for a receipt that is still pending.
 */
#include "platform/local/catalogue.h"

namespace yumblet::platform {
namespace {

// These helpers are the one place that ties a payout to its item id and kind. The amount counts
// units of the item itself, not its worth in gems: Gold(750) pays 750 gold, worth 750 / 15 = 50
// gems.
Payout Gems(double amount) { return {amount, "reg:diamond", "Currency"}; }
Payout Gold(double amount) { return {amount, "reg:gold", "Currency"}; }
Payout Catch(double amount) { return {amount, "token:catch", "Item"}; }
Payout Help(double amount) { return {amount, "token:help", "Item"}; }
Payout Super(double amount) { return {amount, "claw:super", "Item"}; }
Payout Ultra(double amount) { return {amount, "claw:ultra", "Item"}; }
Payout Master(double amount) { return {amount, "claw:master", "Item"}; }

}  // namespace

// The prize machine's pools set the scale. In gems, 15 gold are worth 1, a catch battery 2, a help battery 3, a super
// claw 5, an ultra claw 15 and a master claw 50. A dollar buys 50 gems, and up to half as much again in the largest
// packs. An offer is worth about 80 gems a dollar, and one for a first purchase about 110. No product pays prize
// batteries, whose cap would swallow them.
const std::vector<Product>& Catalogue() {
  // To check a row, turn its payouts into gems and divide by the price. catch_bundle gives 25 * 2
  // + 5 * 5 = 75 gems for $0.99, and starter_catch_bundle_s gives 30 * 2 + 7 * 5 + 15 = 110. Ids
  // must stay unique, since the lookup stops at the first match. They must also stay stable: a
  // pending receipt names its product by id, and one whose id is gone from here is not delivered.
  static const std::vector<Product> kProducts{
      {"diamonds_small", "Handful of Gems", "$0.99", {Gems(50)}},
      {"diamonds_medium", "Pile of Gems", "$3.99", {Gems(220)}},
      {"diamonds_large", "Pouch of Gems", "$7.99", {Gems(480)}},
      {"diamonds_xl", "Barrel of Gems", "$15.99", {Gems(1050)}},
      {"diamonds_xxl", "Chest of Gems", "$39.99", {Gems(2800)}},
      {"diamonds_xxxl", "Mountain of Gems", "$79.99", {Gems(6000)}},

      {"gold_small", "Handful of Gold", "$0.99", {Gold(750)}},
      {"gold_medium", "Pile of Gold", "$3.99", {Gold(3300)}},
      {"gold_large", "Pouch of Gold", "$7.99", {Gold(7200)}},
      {"gold_xl", "Barrel of Gold", "$15.99", {Gold(16000)}},
      {"gold_xxl", "Chest of Gold", "$39.99", {Gold(42000)}},
      {"gold_xxxl", "Mountain of Gold", "$79.99", {Gold(90000)}},

      {"gems_pack_m", "Gem Pack", "$1.99", {Gems(150)}},
      {"gold_pack_m", "Gold Pack", "$1.99", {Gold(2250)}},

      {"catch_bundle", "Catch Bundle", "$0.99", {Catch(25), Super(5)}},
      {"catch_bundle_m", "Big Catch Bundle", "$1.99", {Catch(50), Super(12)}},
      {"catch_bundle_l", "Great Catch Bundle", "$2.99", {Catch(60), Super(15), Ultra(3)}},
      {"catch_bundle_xl", "Giant Catch Bundle", "$3.99", {Catch(80), Super(20), Ultra(5)}},
      {"starter_catch_bundle_s", "Starter Catch Bundle", "$0.99", {Catch(30), Super(7), Ultra(1)}},
      {"starter_catch_bundle_m", "Big Starter Catch Bundle", "$1.99", {Catch(60), Super(12), Ultra(3)}},
      {"ultra_catch_bundle_s", "Ultra Catch Bundle", "$3.99", {Ultra(15), Catch(50)}},
      {"ultra_catch_bundle_m", "Big Ultra Catch Bundle", "$7.99", {Ultra(32), Catch(100)}},
      {"ultimate_catch_bundle_s", "Ultimate Catch Bundle", "$15.99", {Master(15), Ultra(25), Catch(150)}},

      {"help_bundle", "Help Bundle", "$1.99", {Help(40), Super(8)}},
      {"help_bundle_m", "Big Help Bundle", "$3.99", {Help(70), Super(15), Ultra(3)}},
      {"help_bundle_l", "Giant Help Bundle", "$7.99", {Help(140), Super(25), Ultra(10)}},
      {"starter_help_bundle_s", "Starter Help Bundle", "$1.99", {Help(50), Super(8), Ultra(2)}},
      {"starter_help_bundle_m", "Big Starter Help Bundle", "$3.99", {Help(100), Super(15), Ultra(5)}},

      {"starter_pack_s", "Starter Pack", "$0.99", {Gems(50), Gold(450), Catch(15)}},
      {"starter_pack_m", "Big Starter Pack", "$1.99", {Gems(100), Gold(900), Catch(30)}},
      {"starter_pack_l", "Great Starter Pack", "$2.99", {Gems(150), Gold(1200), Catch(40), Super(5)}},
      {"starter_pack_xl", "Giant Starter Pack", "$3.99", {Gems(200), Gold(1500), Catch(50), Ultra(4)}},

      {"special_offer_s", "Special Offer", "$0.99", {Gems(40), Gold(300), Super(4)}},
      {"special_offer_m", "Big Special Offer", "$1.99", {Gems(80), Gold(600), Super(8)}},
      {"special_offer_l", "Great Special Offer", "$2.99", {Gems(120), Gold(900), Ultra(4)}},
      {"special_offer_xl", "Giant Special Offer", "$3.99", {Gems(160), Gold(1200), Ultra(6)}},
      {"special_offer_xxl", "Mega Special Offer", "$7.99", {Gems(320), Gold(2400), Ultra(8), Master(2)}},
      {"special_offer_xxxl", "Legendary Special Offer", "$15.99", {Gems(650), Gold(5000), Ultra(15), Master(5)}},
  };
  // The table is built on the first call and never changes afterwards, so pointers to its rows
  // stay valid. LocalStore relies on that when it keeps a product's pointer while the purchase
  // sheet is open.
  return kProducts;
}

}  // namespace yumblet::platform
