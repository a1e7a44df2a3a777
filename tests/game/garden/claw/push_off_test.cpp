// The person-like player, who closes the claw on a monster that has hopped in panic to the brink of its ledge, keeps
// its finger still while the grips close, and leaves the monster on the ledge. It used to steer the claw away from the
// rock at once, as if the claw were already rising, and the arm on the ledge's side swept the monster over the edge.

#include <gmock/gmock.h>

#include "game/garden/claw/claw_controller.h"
#include "support/game/catch_trial.h"
#include "support/game/garden_steps.h"
#include "support/game/person_bot.h"

namespace yumblet {
namespace {

constexpr int kLonelyStone = 18;
constexpr int kMintyElf = 24;
// On the right, on the lower left.
constexpr int kRightSlot = 0;
constexpr int kLowerLeftSlot = 2;

struct Closing {
  const char* name;
  // 0 is the normal claw.
  int claw;
  int monster;
  int slot;
  uint64_t seed;
};

class WhileTheGripsClose : public testing::TestWithParam<Closing> {};

// The runs of the bench, with this person's eye and hand, in which that happened.
TEST_P(WhileTheGripsClose, NoMonsterIsPushedOffItsLedge) {
  const Closing closing = GetParam();
  const CatchTrial trial{
      .monsters = CatchTrial::Only(closing.monster, closing.slot), .claw = closing.claw, .seed = closing.seed};
  GameDriver game(trial.Options());
  ASSERT_TRUE(game.Boot());
  PersonBot person(game, closing.seed * 7919 + 17);
  bool wasGrabbing = false;
  bool steeredWhileClosing = false;
  std::optional<size_t> pushed;
  person.onMove = [&] {
    const ClawController* const claw = Garden().clawController.Get();
    const bool isGrabbing = claw && claw->clawState == ClawState::Grabbing;
    wasGrabbing |= isGrabbing;
    steeredWhileClosing |= isGrabbing && game.IsFingerDown();
    if (!pushed) pushed = MonsterOffItsLedge();
  };
  person.Attempt();
  EXPECT_TRUE(wasGrabbing) << "The claw never closed";
  EXPECT_FALSE(steeredWhileClosing) << "It steered while the grips closed";
  EXPECT_FALSE(pushed) << "The monster was pushed off its ledge";
}

INSTANTIATE_TEST_SUITE_P(Claw, WhileTheGripsClose,
                         testing::Values(Closing{"lonely_stone_on_the_left", 0, kLonelyStone, kLowerLeftSlot, 18003},
                                         Closing{"minty_elf_on_the_right", 0, kMintyElf, kRightSlot, 24016},
                                         Closing{"minty_elf_on_the_right_super", 1, kMintyElf, kRightSlot, 24016}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yumblet
