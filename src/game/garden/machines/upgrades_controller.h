#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace yumblet {

class Animator;
class SpriteRenderer;

// A machine as it stands in the garden. It idles in the way of its look, changes its look with a show at levels 1, 6
// and 11, and tells its name and level while a finger holds it.
class UpgradesController : public Component {
 public:
  explicit UpgradesController(int machineIdx) : idx(machineIdx) {}

  // A machine changes its look at levels 1, 6 and 11.
  static Sprite LookOf(int machineIdx, int level);
  // The animator's state while the machine at that level idles: "Upgrades 1 idle" before it is built, then
  // "Upgrades 1 0 idle" to "Upgrades 1 2 idle" for its three looks (machine 0 is "Upgrades 1").
  static std::string IdleStateOf(int machineIdx, int level);

  // Plays the change into look `animIdx` + 1 ("Upgrades 1 0" to "Upgrades 1 2"), after which the machine idles in
  // that look.
  void PlayAnim(int animIdx);
  void ShowInfo(int lvl) const;

  const int idx;
  // Its pivot is at the machine's foot. The machine's moving part hangs under it and sways with it.
  Ref<SpriteRenderer> picture;
  // The light that breathes behind the machine.
  Ref<SpriteRenderer> glow;
  // What moves on each machine: the totem's eyes, the stone's rune, the orb's sparks.
  Ref<SpriteRenderer> part;
  // The glint over a machine that has not been built.
  Ref<SpriteRenderer> twinkle;
  Ref<Animator> animator;

 private:
  void Start() override;
};

UpgradesController& BuildMachine(Node& parent, int machineIdx);

}  // namespace yumblet
