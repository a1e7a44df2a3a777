/*
 * Turns game events into a name with attributes and hands them to up to three back ends. Every
 * path ends in SendTo, the one place that holds back sending, so the public methods need no check
 * of their own to stay silent. Send serves analytics and socialEvents, and SendToAll adds
 * engineEvents with the same name and parameters. Ad events, sign-up and level-up differ by back
 * end, so they choose their calls themselves. No event is stored here.
 */
#include "game/services/analytics_manager.h"

#include "game/core/core.h"

namespace yumblet {
namespace {

using platform::Attributes;
using namespace platform::StandardEvent;
using namespace platform::StandardParameter;

const platform::Services& BackEnds() { return Core::Instance().services; }

// Shared by earning and spending. The amount goes out as given, and the event's name tells the
// direction: earning 5 to reach 12 sends a value of 5 and an after_balance of 12. The names are
// copied into strings, so the attributes do not depend on the caller's text.
Attributes BalanceChange(AcquisitionKind kind, TransactionContext context, std::string_view itemName, int64_t amount,
                         int64_t afterBalance) {
  return {
      {kVirtualCurrencyName, std::string(itemName)},
      {kValue, amount},
      {"acquisition_type", std::string(NameOf(kind))},
      {"transaction_context", std::string(NameOf(context))},
      {"after_balance", afterBalance},
  };
}

// One builder for success and failure, so both events carry the same keys. The help flag is sent
// as text, not as a boolean.
Attributes Attempt(std::string_view monsterId, std::string_view clawUsed, bool isHelp) {
  return {{"monster_id", std::string(monsterId)},
          {"claw_used", std::string(clawUsed)},
          {"is_help", isHelp ? "True" : "False"}};
}

}  // namespace

void AnalyticsManager::SendTo(platform::Analytics& backEnd, std::string_view name, const Attributes& parameters) const {
  if (isSending) backEnd.LogEvent(name, parameters);
}

void AnalyticsManager::Send(std::string_view name, const Attributes& parameters) const {
  SendTo(BackEnds().analytics, name, parameters);
  SendTo(BackEnds().socialEvents, name, parameters);
}

void AnalyticsManager::SendToAll(std::string_view name, const Attributes& parameters) const {
  SendTo(BackEnds().engineEvents, name, parameters);
  Send(name, parameters);
}

// Only engineEvents gets the network and the rewarded flag; the other two get the placement alone.
void AnalyticsManager::SendAdEvent(std::string_view name, std::string_view placement) const {
  SendTo(BackEnds().engineEvents, name,
         {{"rewarded", true}, {"network", "ironSource"}, {"placement", std::string(placement)}});
  Send(name, {{"placement", std::string(placement)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string parameterName,
                                platform::AttributeValue parameterValue) const {
  Send(name, {{std::move(parameterName), std::move(parameterValue)}});
}

// The social back end has its own event and parameter names, so this cannot go through SendToAll.
void AnalyticsManager::ConnectFbEvent() const {
  const Attributes method{{kSignUpMethod, "Facebook"}};
  SendTo(BackEnds().engineEvents, kSignUp, method);
  SendTo(BackEnds().analytics, kSignUp, method);
  SendTo(BackEnds().socialEvents, "fb_mobile_complete_registration", {{"fb_registration_method", "Facebook"}});
}

void AnalyticsManager::ItemAcquired(AcquisitionKind acquisitionType, TransactionContext transactionContext,
                                    std::string_view itemName, int64_t amount, int64_t afterBalance) const {
  // Left before any attributes are built, so no back end sees a cheat's gain.
  if (transactionContext == TransactionContext::Cheat) return;
  Send(kEarnVirtualCurrency, BalanceChange(acquisitionType, transactionContext, itemName, amount, afterBalance));
}

void AnalyticsManager::ItemSpent(AcquisitionKind acquisitionType, TransactionContext transactionContext,
                                 std::string_view itemName, int64_t amount, int64_t afterBalance) const {
  Send(kSpendVirtualCurrency, BalanceChange(acquisitionType, transactionContext, itemName, amount, afterBalance));
}

// Reaching level 7 sends 7 to all three, but under "fb_level" to the social one.
void AnalyticsManager::LevelUp(int level) const {
  SendTo(BackEnds().engineEvents, kLevelUp, {{kLevel, level}});
  SendTo(BackEnds().analytics, kLevelUp, {{kLevel, level}});
  SendTo(BackEnds().socialEvents, "fb_mobile_level_achieved", {{"fb_level", level}});
}

void AnalyticsManager::FirstInteraction() const { SendToAll("first_interaction", {}); }

void AnalyticsManager::TutorialStart(std::string_view tutorialId) const {
  SendToAll(kTutorialBegin, {{"tutorial_id", std::string(tutorialId)}});
}

void AnalyticsManager::TutorialStep(std::string_view tutorialId, int step) const {
  SendToAll("tutorial_step", {{"tutorial_id", std::string(tutorialId)}, {"step", step}});
}

void AnalyticsManager::TutorialComplete(std::string_view tutorialId) const {
  SendToAll(kTutorialComplete, {{"tutorial_id", std::string(tutorialId)}});
}

void AnalyticsManager::AdOffer(std::string_view placement) const {
  // SendTo would stop only the event, so the log line needs its own check.
  if (isSending) Log::Info("(AdOffer) Placement: {}", placement);
  SendAdEvent("ad_offer", placement);
}

// Uses Send and not SendAdEvent, so engineEvents gets offers, starts and completions but no
// clicks.
void AnalyticsManager::AdClicked(std::string_view placement) const {
  Send("ad_clicked", {{"placement", std::string(placement)}});
}

void AnalyticsManager::CatchSucceed(std::string_view monsterId, std::string_view clawUsed, bool isHelp) const {
  Send("catch_succeed", Attempt(monsterId, clawUsed, isHelp));
}

void AnalyticsManager::CatchFailed(std::string_view monsterId, std::string_view clawUsed, bool isHelp) const {
  Send("catch_failed", Attempt(monsterId, clawUsed, isHelp));
}

void AnalyticsManager::UpgradeMonster(std::string_view monsterId, int level) const {
  Send("upgrade_monster", {{"monster_id", std::string(monsterId)}, {"level", level}});
}

// The index is sent as the caller counts it: 0 goes out as 0.
void AnalyticsManager::UpgradeMachine(int machineIdx, int level) const {
  Send("upgrade_machine", {{"machine_idx", machineIdx}, {"level", level}});
}

}  // namespace yumblet
