/*
 * Checks the order in which work queued by address is handed out. Take gives the next work with
 * its address, which then stays busy until Done names it, and meanwhile HasWaiting leaves out what
 * that address has queued.
 */
#include "cloud/service/turns.h"

#include <gtest/gtest.h>

namespace yumblet::cloud {
namespace {

// Takes the next work, and finishes it at once.
std::string Serve(Turns<std::string>& turns) {
  auto [address, work] = turns.Take();
  turns.Done(address);
  return work;
}

TEST(Turns, AnAddressThatAsksMuchHoldsUpANewcomerByOneTurnAtMost) {
  Turns<std::string> turns;
  for (int i = 0; i < 50; ++i) turns.Push("flood", "flood " + std::to_string(i));
  // The newcomer comes while the flood's first work is being done, and goes next.
  const auto [address, first] = turns.Take();
  turns.Push("player", "login");
  turns.Push("flood", "flood 50");
  EXPECT_EQ(first, "flood 0");
  EXPECT_TRUE(turns.HasWaiting()) << "the player, while the flood waits for its turn";
  turns.Done(address);
  EXPECT_EQ(Serve(turns), "login");
  // Work of one address keeps its own order, so "flood 50", pushed after the login, comes last.
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(Serve(turns), "flood " + std::to_string(i));
  EXPECT_FALSE(turns.HasWaiting());
}

TEST(Turns, AddressesTakeTurnsAndNoneIsServedTwiceAtOnce) {
  Turns<std::string> turns;
  // The first letter of each work serves as its address.
  for (const char* work : {"a1", "a2", "b1", "c1", "b2"}) turns.Push(std::string(1, work[0]), work);
  const auto [a, a1] = turns.Take();
  const auto [b, b1] = turns.Take();
  const auto [c, c1] = turns.Take();
  EXPECT_EQ(a1 + b1 + c1, "a1b1c1");
  EXPECT_FALSE(turns.HasWaiting()) << "a and b have more, but are busy";
  turns.Done(b);
  turns.Done(a);
  // Addresses go back in line when they are done, and b was done before a.
  EXPECT_EQ(Serve(turns) + Serve(turns), "b2a2");
  turns.Done(c);
  EXPECT_FALSE(turns.HasWaiting());
}

}  // namespace
}  // namespace yumblet::cloud
