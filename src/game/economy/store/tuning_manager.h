#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/game_tuning.h"

namespace yumblet {

// The moments at which a purchase is offered.
enum class IAPPromoCategory { CatchBundle, HelpBundle, LevelUpOffer };

// Keeps the game-tuning service informed about the player, and asks it which product to offer.
class TuningManager : public Component {
 public:
  // The boot calls these two, a frame apart, once the player has consented.
  void Init();
  void InitIAPQuestions();

  // Whether the service is to hear of new values of this saved key. Never before Init.
  bool KeepsInStep(std::string_view key) const;
  void SetUserAttribute(std::string_view name, int64_t value);

  // Shows the offer that the service chooses. Does nothing until the questions have been built.
  void ShowIAPPromo(IAPPromoCategory category);

 private:
  Routine BuildQuestions();
  Routine AskAndOffer(platform::Question question);

  // What saves keep in step. Empty before Init.
  platform::Attributes userAttributes_;
  // Empty until all have been built.
  std::vector<platform::Question> questions_;
};

}  // namespace yumblet
