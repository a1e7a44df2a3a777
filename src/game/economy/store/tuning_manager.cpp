/*
 * Tells the tuning service about the player, builds the questions it can be asked, and opens the
 * offer it answers with. Init sends the attributes and starts the service; InitIAPQuestions waits
 * for the store and turns the recipes into questions with product data. ShowIAPPromo then picks a
 * question by category and purchase total, and AskAndOffer passes the answer to IAPManager as a
 * product id. The choice relies on the order of the recipes, which come in pairs in the order of
 * IAPPromoCategory.
 */
#include "game/economy/store/tuning_manager.h"

#include <algorithm>
#include <array>

#include "base/build_info.h"
#include "base/strings.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/economy/store/iap_button.h"
#include "game/economy/store/iap_manager.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_manager.h"

namespace yumblet {
namespace {

constexpr std::chrono::milliseconds kQuestionTimeout{5000};

struct QuestionRecipe {
  std::string name;
  // The service knows the alternatives by their order.
  std::vector<std::string_view> productIds;
};

// For each IAPPromoCategory, the regular question and then the one for a player who has never bought anything.
const QuestionRecipe kQuestions[] = {
    {"noCatchBatteries", {"catch_bundle_m", "catch_bundle", "catch_bundle_l", "catch_bundle_xl"}},
    {"noCatchBatteriesStarter", {"starter_catch_bundle_m", "starter_catch_bundle_s"}},
    {"noHelpBatteries", {"help_bundle_m", "help_bundle", "help_bundle_l"}},
    {"noHelpBatteriesStarter", {"starter_help_bundle_s", "starter_help_bundle_m"}},
    {"specialOffer",
     {"special_offer_xl", "special_offer_s", "special_offer_m", "special_offer_l", "special_offer_xxl",
      "special_offer_xxxl"}},
    {"starterPackOffer", {"starter_pack_m", "starter_pack_s", "starter_pack_l", "starter_pack_xl"}},
};

// Used for the log only, but indexed by IAPPromoCategory with at(), so a category without a name
// here would throw before its question is asked.
constexpr std::array kCategoryNames{"catch bundle", "help bundle", "levelup offer"};

platform::GameTuning& Service() { return Core::Instance().services.tuning; }

// Describes a product by its payouts and price. A subtype "a:b" with a quantity of 5 becomes the
// attribute "a_b" with the value 5. An unlisted product simply has no price, whereas one that the
// store lacks makes ProductOf throw.
platform::Alternative AlternativeOf(std::string_view productId) {
  const platform::Product& product = ProductOf(productId);
  // The name is the product's id, the same kind of value that ShowIAPPromo of IAPManager expects.
  platform::Alternative alternative{.name = product.id};
  for (const platform::Payout& payout : product.payouts) {
    alternative.attributes.emplace_back(ReplaceAll(payout.subtype, ":", "_"), payout.quantity);
  }
  if (const auto price = IAPManager::IapPrice(productId)) alternative.attributes.emplace_back("price", *price);
  return alternative;
}

}  // namespace

void TuningManager::Init() {
  const PlayerData& player = SaveManager::playerData;
  // These two are sent on their own and stay out of userAttributes_, so KeepsInStep answers false
  // for them.
  Service().SetUserAttributes({{"connectedToFb", player.IsLinked()}});
  Service().SetUserAttributes({{"numberOfNeighbors", std::ssize(player.neighbours)}});
  // After Init only the keys matter, as KeepsInStep compares nothing else. The values are those of
  // this moment, and SetUserAttribute does not update them.
  userAttributes_ = {
      {"gold", player.gold},
      {"diamonds", player.diamonds},
      {"prizeTokens", player.prizeTokens},
      {"catchTokens", player.catchTokens},
      {"helpTokens", player.helpTokens},
      {"superClaws", player.superClaws},
      {"ultraClaws", player.ultraClaws},
      {"masterClaws", player.masterClaws},
      {"playerLevel", player.playerLevel},
      {"totalPurchases", player.totalPurchases},
  };
  Service().SetUserAttributes(userAttributes_);
  Service().Init({
      .projectId = std::string(Constants::TUNING_PROJECT_ID),
      .userId = Core::Instance().firebaseManager->UserId(),
      .hasConsent = true,
      .questionTimeout = kQuestionTimeout,
      .isTestMode = IsDevelopmentBuild(),
  });
}

void TuningManager::InitIAPQuestions() { StartRoutine(BuildQuestions()); }

Routine TuningManager::BuildQuestions() {
  // The alternatives are made from the store's products, so they cannot be built before the store
  // is initialised.
  co_await Until([] { return Core::Instance().services.store.IsInitialized(); });
  std::vector<platform::Question> questions;
  for (const QuestionRecipe& recipe : kQuestions) {
    // The reference is used only until the next emplace_back, which may move the vector's
    // elements.
    platform::Question& question = questions.emplace_back(recipe.name);
    std::ranges::transform(recipe.productIds, std::back_inserter(question.alternatives), AlternativeOf);
  }
  // Assigned in one go at the end: ShowIAPPromo takes a non-empty list to be complete and computes
  // its index on that basis.
  questions_ = std::move(questions);
}

bool TuningManager::KeepsInStep(std::string_view key) const {
  return std::ranges::any_of(userAttributes_, [key](const auto& attribute) { return attribute.first == key; });
}

void TuningManager::SetUserAttribute(std::string_view name, int64_t value) {
  if (IsDevelopmentBuild()) Log::Info("SetUserAttribute: {0} : {1}", name, value);
  Service().SetUserAttributes({{std::string(name), value}});
}

void TuningManager::ShowIAPPromo(IAPPromoCategory category) {
  if (questions_.empty()) return;
  const auto index = static_cast<size_t>(category);
  const int64_t totalPurchases = SaveManager::playerData.totalPurchases;
  Log::Info("Ask question {}, totalPurchases: {}", kCategoryNames.at(index), totalPurchases);
  // HelpBundle is 1, so a total of 0 selects 2 * 1 + 1 = 3, "noHelpBatteriesStarter", and a total
  // of 12000 selects 2, "noHelpBatteries". A player who has bought only unlisted products still
  // counts as a starter, because the total is then 0.
  StartRoutine(AskAndOffer(questions_.at(2 * index + (totalPurchases < 1 ? 1 : 0))));
}

// The question is taken by value, so the routine has its own copy while it is suspended.
Routine TuningManager::AskAndOffer(platform::Question question) {
  const Task<platform::Answer> asked = Service().Ask(question);
  Hold spinner = Core::Instance().firebaseManager->AddSpinnerStack();
  co_await asked;
  spinner.End();
  const platform::Answer& answer = asked.Result();
  Log::Info("Answer got: {}", answer.value);
  // The answer is copied into the action, which may run after this routine and its task are gone.
  // It is marked as used only once the window exists, so an offer that never appeared is not
  // counted.
  Core::Instance().iapManager->ShowIAPPromo(answer.value, [answer] { Service().MarkUsed(answer); });
}

}  // namespace yumblet
