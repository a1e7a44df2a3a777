#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/constants.h"
#include "game/economy/currency_data.h"
#include "game/prize_machine/table/ball_host.h"

namespace yumblet {

class CameraFitScreen;
class Image;
class LaunchButtonController;
class LaunchSpring;
class ParticleSystem;
class PendingChange;
class SpriteRenderer;
class Text;

enum class PrizeMachineGameState { GeneratingPrizes, LoadingBall, Idle, Launched, AnimatingPrizeGot };

// Runs the prize machine's cycle: five prizes lie under five holes, a battery launches a ball, and the hole that takes
// it gives its prize. The battery reaches the cloud only in the same save as that prize.
class PrizeMachineSceneController : public BallHost {
 public:
  static constexpr int WATCH_AD_TOKEN_REFILL_AMOUNT = 2;

  // What shows one hole's prize.
  struct Hole {
    Ref<SpriteRenderer> prizeSprite;
    Ref<Text> prizeText;
    Ref<SpriteRenderer> light;
    // The reel that spins during a draw.
    Ref<Node> prizeAnim;
    CurrencyData prize;
  };

  // An icon that promises the offer to double the prize of the side hole under it.
  struct AdIcon {
    Ref<Node> node;
    Ref<SpriteRenderer> picture;
    int holeIdx = 0;
  };

  // Only while idle. The caller has made sure that the player has a battery.
  void LaunchBall();
  void OnButtonClick(std::string_view btnName);

  bool IsBallInPlay() const override { return gameState == PrizeMachineGameState::Launched; }
  bool IsBigJackpotActive() const override;
  void GotPrize(int prizeIdx) override;
  void ZoomToJackpot() override;
  void EndZoomToJackpot() override;

  // The balls that have fallen under an ad icon since the last initialisation.
  static inline int sessionGotIntoAdHoleCount = 0;
  // The ad icon that is due, or -1. It stays the same until a ball or a draw removes it, also across scenes.
  static inline int adIconSlotIdx = -1;

  PrizeMachineGameState gameState = PrizeMachineGameState::GeneratingPrizes;
  // For the light strips: 0 during a draw, the schedule's intensity for a ball, and 10 for the jackpot.
  Event<int> OnIntensityChange;
  // Set by the double-prize window when its video has paid out.
  bool rewardedAdGranted = false;

  Ref<LaunchSpring> launchSpring;
  Ref<LaunchButtonController> launchButtonController;
  Ref<CameraFitScreen> cameraFitScreen;
  Ref<Image> powerBarImg;
  Ref<Node> refillButton;
  std::array<Hole, Constants::TOTAL_PRIZES_IN_PRIZE_MACHINE> holes;
  std::vector<AdIcon> adIcons;
  Ref<SpriteRenderer> prizeGotSprite;
  Ref<Text> prizeGotText;
  Ref<Node> prizeGotDoor;
  Ref<ParticleSystem> jackpotPS;
  Ref<ParticleSystem> bigJackpotPS;

 private:
  void Awake() override;
  void Start() override;

  void LoadBall();
  void StartIdle();
  void RefreshRefillButton() const;
  void ZoomTo(Vec2 center, float unitsSize);

  // prize_machine_hints.cpp
  void ListenForHints();
  void SuggestNextStep();
  void RepeatHint(const char* target, float firstDelay = 2);
  void CancelHints();

  // prize_machine_reveal.cpp
  void CheckPrizes(bool initialize);
  void GeneratePrizes();
  Routine Reveal(AnyTask save);
  void SpinReel(const Hole& hole);
  void DisplayPrize(int prizeIdx);
  void FadeReel(const Hole& hole, float from, float to);

  // prize_machine_award.cpp
  Routine Award(int prizeIdx);
  Routine CelebrateJackpot();
  Routine FlashLight(Ref<SpriteRenderer> light);
  Routine ShowPrizeGot(CurrencyData prize);
  Routine OfferToDouble(CurrencyData prize, PendingChange gain);
  void HidePrizeGotObjects();

  // prize_machine_ad_icons.cpp
  void CheckToSpawnAdIcon();
  bool IsUnderAdIcon(int prizeIdx) const;
  void HideAllAdIcons(bool blinkFirst = false);

  float initialDoorXPos_ = 0;
  bool zoomedIn_ = false;
};

void BuildPrizeMachineScene(Node& root);

}  // namespace yumblet
