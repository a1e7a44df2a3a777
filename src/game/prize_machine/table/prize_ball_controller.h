#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace yumblet {

class BallBlockerController;
class BallHost;
class Rigidbody;
class SpriteRenderer;
class Trail;

// The table's one ball. Physics alone moves it from the launch to a hole; this loads it, nudges it when it is stuck,
// and slows the game down while it falls towards the jackpot.
class PrizeBallController : public Component, public ContactListener {
 public:
  // A hole's trigger has this tag, and a name that ends with a blank and its number, from 1.
  static constexpr const char* kHoleTag = "PrizeDetector";
  static constexpr const char* kSlowMotionZone = "SlowMo Detector";
  static constexpr const char* kAlmostJackpotZone = "Almost Jackpot Detector";

  // Takes the ball out of play and out of sight.
  void ResetBall();
  // Drops it onto the spring, and calls back when it lies there.
  void LoadBall(Action OnLoadBallComplete);

  Ref<BallHost> sceneController;
  Ref<BallBlockerController> ballBlockerController;
  Ref<Rigidbody> rb;
  Ref<Collider> col;
  Ref<SpriteRenderer> spr;
  Ref<Trail> trail;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine Load(Action onLoaded);
  Routine SlowDownWhileFalling();
  void LeaveSlowMotion();
  bool IsMovingUpOrSideways() const;

  Vec2 ballStartingPosition_{0};
  // When it last became slow, or was last pushed.
  double startStagnantTime_ = 0;
  bool isMoving_ = true;
  // It has been in the jackpot's very mouth, and got out again.
  bool almostJackpot_ = false;
};

}  // namespace yumblet
