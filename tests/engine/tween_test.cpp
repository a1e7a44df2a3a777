/*
 * Runs tweens and an animator through simulated time and checks the values they leave behind and
 * how often they complete. One component owns the tweens, while another node is usually their
 * target, so that owner and target can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

class Tweens : public testing::Test {
 protected:
  EngineDriver game;
  Component& owner = Node::Create("Owner").Add<Component>();
  Node& node = Node::Create("Target");
  int completions = 0;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
  owner.Animate(node).LocalMoveX(10, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  node.position.x = 6;
  game.Run(1.5F);
  // Halfway from 6 to 10: the start is the position found when the delay ends, not when the tween
  // was made.
  EXPECT_NEAR(node.position.x, 8, 0.01);
  game.Run(0.5F);
  EXPECT_EQ(node.position.x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AYoyoComesBackAndCompletesAfterItsLastLoop) {
  owner.Animate(node).Scale(2, 0.5F).SetLoops(4, LoopType::Yoyo).OnComplete([this] { ++completions; });
  // Three of the four half-second legs are over, so the scale is at its far end.
  game.Run(1.5F);
  EXPECT_NEAR(node.scale.x, 2, 0.01);
  EXPECT_EQ(completions, 0);
  game.Run(1);
  EXPECT_EQ(node.scale.x, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, NeverCompleteOnceKilledOrWithoutTheirTarget) {
  Node& doomed = node.AddChild("Doomed");
  owner.Animate(doomed).Rotate(90, 1).OnComplete([this] { ++completions; });
  owner.Animate(node).Call(Seconds(1), [this] { ++completions; });
  owner.Animate(owner).Call(Seconds(1), [this] { ++completions; }).Named("id");
  doomed.Destroy();
  // Kill reaches the tweens of this target only; the named one has the owner as its target and
  // needs Stop.
  owner.Animate(node).Kill();
  owner.Stop("id");
  game.Run(2);
  EXPECT_EQ(completions, 0);
}

TEST(Eases, HaveNoJumps) {
  // OutBounce bounds the loop, so an ease placed after it in the enum would not be tried.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    const auto at = [ease](int step) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
    for (int step = 1; step <= 1000; ++step) ASSERT_NEAR(at(step), at(step - 1), 0.01) << ease << " at " << step;
  }
}

TEST_F(Tweens, AnAnimatorFinishesAStateBeforeItMovesOn) {
  Animator& animator = node.Add<Animator>();
  animator.AddState("down", {}).AddState("falling", {[this](float time) { node.position.y = -time; }, 0.51F, "down"});
  animator.Play("falling");
  game.Run(1);
  EXPECT_TRUE(animator.IsInState("down"));
  // The state's last call gets its full length, 0.51, not the time of the frame that passed it.
  EXPECT_EQ(node.position.y, -0.51F);
}

}  // namespace
}  // namespace yumblet
