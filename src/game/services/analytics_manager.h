#pragma once

#include <string_view>

#include "base/build_info.h"
#include "engine/scene/component.h"
#include "game/economy/transaction_context.h"
#include "platform/analytics.h"

namespace yumblet {

// The one door through which game events reach the analytics back ends.
class AnalyticsManager : public Component {
 public:
  void LogEvent(std::string_view name) const { Send(name, {}); }
  void LogEvent(std::string_view name, std::string parameterName, platform::AttributeValue parameterValue) const;

  void ConnectFbEvent() const;
  // The developer panel's grants are not reported.
  void ItemAcquired(AcquisitionKind acquisitionType, TransactionContext transactionContext, std::string_view itemName,
                    int64_t amount, int64_t afterBalance) const;
  void ItemSpent(AcquisitionKind acquisitionType, TransactionContext transactionContext, std::string_view itemName,
                 int64_t amount, int64_t afterBalance) const;
  void LevelUp(int level) const;

  void FirstInteraction() const;
  void TutorialStart(std::string_view tutorialId) const;
  void TutorialStep(std::string_view tutorialId, int step) const;
  void TutorialComplete(std::string_view tutorialId) const;

  void AdOffer(std::string_view placement) const;
  void AdStart(std::string_view placement) const { SendAdEvent("ad_start", placement); }
  void AdComplete(std::string_view placement) const { SendAdEvent("ad_complete", placement); }
  void AdClicked(std::string_view placement) const;

  void CatchSucceed(std::string_view monsterId, std::string_view clawUsed, bool isHelp) const;
  void CatchFailed(std::string_view monsterId, std::string_view clawUsed, bool isHelp) const;
  void UpgradeMonster(std::string_view monsterId, int level) const;
  void UpgradeMachine(int machineIdx, int level) const;

  // A development build sends nothing.
  bool isSending = !IsDevelopmentBuild();

 private:
  // To the cloud's back end, then to the social network's.
  void Send(std::string_view name, const platform::Attributes& parameters) const;
  // To the engine's back end first.
  void SendToAll(std::string_view name, const platform::Attributes& parameters) const;
  void SendAdEvent(std::string_view name, std::string_view placement) const;
  void SendTo(platform::Analytics& backEnd, std::string_view name, const platform::Attributes& parameters) const;
};

}  // namespace yumblet
