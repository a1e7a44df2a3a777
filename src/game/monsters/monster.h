#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_loop.h"
#include "engine/physics/collider.h"
#include "game/core/scene_id.h"
#include "game/monsters/monster_rules.h"

namespace yumblet {

class Animator;
class ClawController;
class GardenSceneController;
class PendingChange;
class Selectable;
class StruggleInfo;
class TargetJoint;
struct CurrencyData;
struct Finger;
struct MonsterDataRow;

enum class MonsterState { Idle, Panic, Struggle };

// A living monster of the garden or the home. It hops or flies about, answers to touch, and fights the claw up to the
// finish line, where the garden takes over.
class Monster : public Component, public ContactListener, public MonsterRules {
 public:
  // The weight of every flying monster.
  static constexpr float normalYForceToFly = 98.1F;

  explicit Monster(MonsterID monsterId) : id(monsterId) {}

  // The range of its struggles, such as "1 - 5.5".
  static std::string GetStrengthInfo(MonsterID id);

  // Finds the fly area at its place. Whoever moves a new monster to its spot calls this afterwards.
  void SetFlyArea();
  void SetFacing(bool left);
  // Turns upright the short way.
  void TweenRotationToZero(float dur);
  // Whether there is ground close below the point that lies this far to its right.
  bool HasGroundAt(float offsetX) const;
  // Where its solid outline lies, in the scene.
  std::optional<Rect> SolidBounds();
  // "shocked", "tease" or "laugh".
  void ShowEmote(std::string_view emote);

  // The claw has begun to lift it.
  void Lifted();
  // Slow motion, with a close-up below half speed, and its end.
  void SetTimeScale(float timeScale);
  void ResetTimeScale();

  // Feeding. These two are defined with the home.
  CurrencyData GetItemProduced() const;
  // Drops the item, which settles the gain when it is picked up.
  void Produce(const CurrencyData& prizeData, const PendingChange& gain) const;

  // The overlaps of all monsters with the claw's parts and with the finish line. Whether one monster is in the claw is
  // its own count's business: these tell only whether any is.
  static inline int totalColliderEnteringClawTrigger = 0;
  static inline int totalColliderEnteringTargetLine = 0;

  const MonsterID id;
  bool isFlying = false;
  bool cantJump = false;
  // Where its weight sits, from its middle, while the claw has not reached it; none leaves it where its body puts it.
  // Once the grips are about it, it is weighted as its body is.
  std::optional<Vec2> weightOnItsFeet;

  // Set by whoever places it. The controller stays null in the home.
  int spawnIdx = 0;
  Ref<GardenSceneController> gardenGameController;

  MonsterState state = MonsterState::Idle;
  SceneID monsterLocation = SceneID::GardenScene;
  bool facingLeft = false;
  bool isSelected = false;
  bool isInsideClawDrone = false;
  Ref<Rigidbody> rb;
  // Its states are "idle", "panic" and "caught".
  Ref<Animator> animator;
  Ref<Selectable> ls;
  SoundLoop slowMoSound;

 private:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  const MonsterDataRow& Data() const;
  bool IsInHome() const { return monsterLocation == SceneID::HomeScene; }
  bool IsCatchComplete() const;

  Routine IdleCor();
  Routine HopAbout();
  Routine FlyAbout();
  void Bob(int& stagnantCount);
  bool IsLeavingFlyArea() const;
  Routine PanicCor();
  Routine StruggleCor();

  void ListenToTouches();
  void OnSelect();
  void OnSelecting(const Finger& finger);
  void OnDeselect();
  void ShowLabel() const;
  void HideLabel() const;

  void OnEnteredClaw(Collider& clawPart);
  void OnLeftClaw();
  void OnLeftFinishLine(float lineHeight);
  void Tease();
  void SlowDownWhileSlipping(float height);
  void CloseInWithHeight(float height);
  void EndZoom();

  Ref<ClawController> clawController_;
  Ref<StruggleInfo> struggleInfo_;
  Ref<Collider> flyArea_;
  // Only while it is dragged in the home.
  Ref<TargetJoint> tj_;
  // The claw's parts that overlap this monster.
  int clawPartsInside_ = 0;
  bool fallingSFXPlayed_ = false;
  bool shockedEmoteShown_ = false;
  bool isZoomed_ = false;
};

}  // namespace yumblet
