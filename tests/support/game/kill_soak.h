#pragma once

#include <cstdint>

namespace yumblet {

// What the kills hit. A kill may count under several headings.
struct KillSoakFigures {
  int kills = 0;
  // Before the first scene had loaded, or while a scene was loading.
  int duringBootOrLoading = 0;
  // With a save sent whose answer the game had not heard.
  int withSaveInFlight = 0;
  // With a store purchase that the game had yet to confirm.
  int withPurchaseUnconfirmed = 0;
  // Store purchases made, every one counted once however often it was delivered.
  int purchases = 0;
  // The stories that a failure ended early.
  int failedStories = 0;
};

// Plays the real game as players do, a new player in some stories and an advanced one in others, and kills it at
// moments that the seed chooses: in the boot, in the middle of a catch, a prize ball, a lesson or a purchase. Each next
// start must boot; before it, the cloud must hold what it held at the kill, the newest save that it acknowledged
// included, and the device's file must agree with the cloud wherever the boot would take it in. Once booted and at
// rest, what the game counts as saved must equal the cloud, and every purchase made so far must have been paid exactly
// once.
//
// Failures go to the running test, each with the seed. A story that fails ends there, and the next begins afresh.
KillSoakFigures PlayKillSoak(uint64_t seed, int kills);

}  // namespace yumblet
