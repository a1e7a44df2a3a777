#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/sound_loop.h"
#include "engine/geometry.h"
#include "engine/physics/joints.h"

namespace yumblet {

class GardenSceneController;
class Monster;
class SpriteRenderer;
struct Finger;

enum class ClawState { Idle, Dropping, Grabbing, Lifting };
// What hit the claw: a ledge or the ground, or a firefly's blast.
enum class ClawKnock { None, Ledge, Blast };

// Flies the claw drone through its one attempt: it hovers, sinks, closes its grips and rises. Nothing ties a monster to
// it; what stays between the grips is held by them alone.
class ClawController : public Component {
 public:
  static constexpr float TARGET_JOINT_MARGIN = 0.8F;
  static constexpr float GRAB_SECONDS = 2;
  static constexpr float GRAB_FAIL_DELAY = 2;
  static constexpr float CALM_SPIRIT_DURATION = 2;
  // The height at which a claw is made, above the view.
  static constexpr float kStartHeight = 6.8F;

  // Drops a hovering claw, and closes a sinking one.
  void OnClawTriggerButtonPressed();
  void MoveLeft();
  void MoveRight();
  void StopMove();

  // These three end a catch.
  void StopClaw();
  void ReverseRigidHingeJoint();
  void Release() { SetGripPower(grabbingGripPower); }

  // A monster has come into the claw, and has left it. The claw holds a set: it is empty only when the last has left.
  void SetMonsterGrabbed(Monster& monster);
  void RemoveMonsterGrabbed(Monster& monster);
  const std::vector<Ref<Monster>>& MonstersInClaw() const { return monstersInClaw_; }
  // Something hard has knocked the claw: a monster that slips out soon after was knocked out. A ledge counts only on
  // the way up.
  void NoteKnock(ClawKnock knock);
  // Why the attempt fails, in the player's words: what the failure notice leads with.
  std::string_view FailureReason() const;
  // Where the claw and what it holds are, in the world. Nothing that shows up during the attempt may cover it.
  Rect Bounds();
  // A monster is between the open or closing grips.
  bool IsOverMonster() const;
  // The finger steers the claw, or a swipe's push is being given back.
  bool IsSteered() const { return inputMoveDir_ != 0 || pushesToTakeBack_ != 0; }
  // Calms the monsters for a moment.
  void AddEnergy();

  // The main body, whose position is the claw's. The root stays where it was made.
  Ref<Rigidbody> holderRB;
  Ref<TargetJoint> holderTJ;
  // What the cameras and the spirits follow: the node "Connector".
  Ref<Node> connector;
  std::vector<Ref<HingeJoint>> leftGrips;
  std::vector<Ref<HingeJoint>> rightGrips;
  Ref<SpriteRenderer> indicatorLightSprite;

  // The grips' speeds in degrees a second, and the forces that move the holder.
  float liftingGripPower = 30;
  float grabbingGripPower = 30;
  float liftSpeed = 175;
  float horizontalSpeed = 150;
  float dropSpeed = 150;
  // Locks the grips shut for the lift.
  bool rigidHingeJointOnLift = false;

  ClawState clawState = ClawState::Idle;
  bool isCalmingActive = false;
  Ref<Monster> monsterGrabbed;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool IsPlayStarted() const;
  static bool IsInControlTutorial();
  static void TriggerTutorial(std::string_view trigger);
  void OnFingerSet(const Finger& finger);
  void OnFingerSwipe(const Finger& finger);
  bool BeginMove(float direction, bool isDueInTutorial);
  bool Push(float direction);

  void Drop();
  Routine PauseForSteeringLesson();
  void Dash();
  void BeginGrab();
  void OnGrabTimer();
  void PlaceBeside(Node& arrows);
  void Lift();
  void LockGrips();
  void FailSoon();
  void ShowButtons(bool show) const;
  void SetThrust(float aboveNeutral) const;
  // Above zero opens the grips, below zero closes them.
  void SetGripPower(float power) const;

  void WatchDrop();
  void CountDown();
  void AnnounceStage();
  void WatchLift() const;

  using BlinkPeriod = float (ClawController::*)() const;
  void Light(const char* colour, BlinkPeriod period);
  Routine Blink(const char* colour, BlinkPeriod period);
  float CountdownBlinkPeriod() const;
  float LiftBlinkPeriod() const;
  void LightDropping();
  void LightDetectedMonster();
  void LightLifting();
  void StopLights();
  void WatchForBumps();
  void BuildContactFlash();
  void FlashContact(Monster& monster);
  void ExplainSlip();

  Ref<GardenSceneController> gameController_;
  std::vector<Ref<Monster>> monstersInClaw_;
  Ref<Monster> lastMonsterGrabbed_;
  Ref<SpriteRenderer> contactRing_;
  Ref<Monster> ringedMonster_;
  Ref<SpriteRenderer> contactGlow_;
  double lastFlashTime_ = -1;
  ClawKnock lastKnock_ = ClawKnock::None;
  double lastKnockTime_ = -1;
  // Why the last monster got out of the closing or rising claw; empty while none has.
  std::string_view slipReason_;
  // The player has been told that the last monster slipped out of the rising claw.
  bool isSlipTold_ = false;
  SoundLoop propellerSound_;
  // What the locked grips had before.
  std::vector<std::pair<Ref<HingeJoint>, AngleLimits>> initialLimits_;
  float initialConstantForceY_ = 0;
  // -1, 0 or 1.
  float inputMoveDir_ = 0;
  // The physics steps that the finger now down has pushed the claw since it last held still, right counting up, and
  // those still to be given back because it turned out to be a swipe.
  int touchPushes_ = 0;
  int pushesToTakeBack_ = 0;
  bool movedLeft_ = false;
  bool movedRight_ = false;

  double startDroppingTime_ = 0;
  double startStagnantTime_ = 0;
  float prevTimeLeft_ = 0;
  float autoLiftTimerNormalized_ = 1;
  // It is sinking, and it has been for a while.
  bool isDroppingReal_ = false;
  bool isDropping_ = false;
  bool timesUp_ = false;
  // The last stage that was announced.
  int currentStage_ = 0;
};

}  // namespace yumblet
