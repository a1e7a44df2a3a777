#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/base/log_spy.h"

namespace yumblet {

class Offscreen;

struct EngineDriverOptions {
  uint64_t seed = 1;
  DateTime start = DateTime::FromCalendar(2030, 5, 6) + std::chrono::hours(9);
  Vec2 screen{720, 1280};
};

// Runs the real engine without a window, at 60 frames a second of a virtual clock. The test fails when an error or an
// exception is logged that it has not taken from `log`.
class EngineDriver {
 public:
  explicit EngineDriver(const EngineDriverOptions& options = {});
  virtual ~EngineDriver();

  void Step();
  void Run(float seconds);
  // Steps until the condition holds, and tells whether it did within that many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  // Goes to the background for that long, and comes back.
  void StayAway(TimeSpan span);

  // The finger. A name is that of an active node, or a path such as "WShop/Close Button" whose steps may skip levels.
  // Of several nodes that match, the one that can be touched is meant.

  // Waits a moment for the node to be there and within reach, and taps it. If it is not, or something else would take
  // the touch, the test fails and this returns false.
  bool Tap(std::string_view name);
  bool CanTap(std::string_view name);
  void TapAt(Vec2 screenPosition);
  // Each of these takes one frame. Pressing by name waits and fails as Tap does.
  bool Press(std::string_view name);
  void Press(Vec2 screenPosition);
  void MoveFinger(Vec2 screenPosition);
  void Release();
  // Whether the finger was pressed and is not lifted yet.
  bool IsFingerDown() const { return isFingerDown_; }
  // Presses and moves steadily, and keeps the finger down.
  void Drag(Vec2 from, Vec2 to, float seconds);
  // Presses, moves steadily and lifts while still moving.
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.15F);
  // Drags the list that holds the node until the node is in view, or fails the test.
  bool ScrollTo(std::string_view name);
  // Into the text field that was tapped last.
  void Type(std::string_view text);
  void PressKey(EditKey key);
  void PressBack();

  // The eye. A node is showing when it is active, not faded out or shrunk away, and on the screen within its masks.
  // Being covered by something else does not count against it.
  bool IsShowing(std::string_view name);
  // The first active text on or below the node, tags included. The test fails when there is none.
  std::string TextOf(std::string_view name);
  bool IsTextShowing(std::string_view piece);

  // Paints the frame. When YUMBLET_GALLERY names a folder, also rasterises it to <name>.png there.
  void Screenshot(std::string_view name);

  LogSpy log;
  VirtualClock clock;
  // Called after every frame, for a test that acts at a moment rather than at a place.
  std::function<void()> afterStep;

 protected:
  // Lets other threads finish their work, so that every run sees their results in the same frame.
  virtual void AwaitOtherThreads() {}
  // Quits. A driver whose members the scene needs calls this first in its own destructor.
  void StopEngine() { engine_.reset(); }

 private:
  std::optional<Vec2> AwaitReach(std::string_view name);

  std::optional<Engine> engine_;
  // Opened for the first picture.
  std::shared_ptr<Offscreen> offscreen_;
  Vec2 fingerAt_{0};
  bool isFingerDown_ = false;
};

}  // namespace yumblet
