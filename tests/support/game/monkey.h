#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"

namespace yumblet {

// What a monkey got up to.
struct MonkeyTally {
  long frames = 0;
  // Times that the game came to rest, and memory was held against the cloud.
  int rests = 0;
  int touches = 0;
  int backKeys = 0;
  int pauses = 0;
  int faults = 0;
  // Runs after the first, begun because the monkey had quit the game.
  int restarts = 0;

  MonkeyTally& operator+=(const MonkeyTally& other);
};

Json ToJson(const MonkeyTally& tally);
MonkeyTally TallyFromJson(const Json& json);

// The save that a seed starts from, in turn: a device that has never run the game, a player who has done nothing yet,
// and one past every lesson.
enum class MonkeySave { FreshDevice, NewPlayer, Veteran };
MonkeySave SaveOfSeed(uint64_t seed);
std::string NameOf(MonkeySave save);

// Plays the game on one device for that many frames, by random touches, back keys, trips to the background and cloud
// calls that fail, hang or come late. When the monkey quits the game, it starts it again. Call it inside a test: a run
// is a child process, and the test fails, naming the seed, when the game crashes, logs an error, keeps input blocked or
// the spinner up with nothing to press, or holds other values in memory than in the cloud while it is at rest. The
// same seed and frames play the same game again.
MonkeyTally PlayMonkey(uint64_t seed, long frames);

}  // namespace yumblet
