#pragma once

#include "game/core/hold_counter.h"
#include "game/economy/currency_manager.h"

namespace yumblet {

// Answers for the player's level and for the experience towards the next one. The lifetime total is not its concern.
class ExperienceManager : public CurrencyManager {
 public:
  ExperienceManager();

  // Changes memory alone: experience that is saved is a PendingChange instead. Reaching the next level blocks the input
  // until a bar has filled.
  void Add(int amount, bool useAnimation, Vec2 fromPosition = Vec2(0), bool isWorldPosition = true);
  // The part of the amount that the top level leaves room for.
  int GetAddLimitedAmount(int amount) const;

  int GetAmount() const;
  int GetLevel() const;
  int MaxLevelCap() const;
  bool IsMaxLevel() const { return GetLevel() >= MaxLevelCap(); }
  // The threshold of the present level, which at the top is out of reach.
  int GetExpNeeded() const;
  // The highest stage of the garden that is open at that level, from 1 to 3. A negative level means the player's.
  int GetUnlockedStage(int level = -1) const;

  void ShowTooltip(const Node& at) const;

  bool IsLevelUpDue() const { return GetAmount() >= GetExpNeeded(); }
  // For a bar that has filled: raises the level, saves it with its reward and opens the level-up window.
  void LevelUp();
  // From a level-up until its window has been dismissed or discarded. No bar counts meanwhile.
  bool IsWLevelUpActive() const;

  // With the new level.
  Event<int> LevelReached;

 private:
  friend class PendingChange;

  void Update() override;
  // Shows `amount`, and raises the experience by `admitted`.
  void Credit(int amount, int admitted, bool useAnimation, Vec2 fromPosition, bool isWorldPosition);

  // Held while a level-up is due.
  Hold inputBlock_;
  bool isWindowLoading_ = false;
  Ref<Node> window_;
};

}  // namespace yumblet
