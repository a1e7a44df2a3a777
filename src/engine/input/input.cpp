/*
 * Queues what is fed in as closures and replays them in order when Deliver runs. Deliver clears
 * the back key's flag, passes the queue on to the finger tracker, the TouchRouter and the back
 * key, and calls Hold last, so that it sees where the frame's moves ended.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/canvas/touch_router.h"
#include "engine/input/back_key.h"
#include "engine/input/finger_tracker.h"
#include "engine/input/touch.h"

namespace yumblet::Input {
namespace {

struct State {
  std::vector<Action> queue;
  FingerTracker finger;
  bool isBackPressed = false;
} state;

void Feed(Action delivery) { state.queue.push_back(std::move(delivery)); }

}  // namespace

bool BackPressed() { return state.isBackPressed; }

bool IsTyping() { return TouchRouter::Current().Typist() != nullptr; }

void FeedFingerDown(Vec2 position) {
  // Changes at once, while the finger itself waits for Deliver.
  Touch::pointerPosition = position;
  Feed([position] { state.finger.Down(position); });
}

void FeedFingerMove(Vec2 position) {
  Touch::pointerPosition = position;
  Feed([position] { state.finger.Move(position); });
}

void FeedFingerUp(Vec2 position) {
  Feed([position] { state.finger.Up(position); });
}

void FeedWheel(Vec2 position, float notches) {
  Feed([=] { TouchRouter::Current().TurnWheel(position, notches); });
}

void FeedBack() {
  // A press that no captor took stays noted, even if a later one in the same frame is taken.
  Feed([] { state.isBackPressed |= !BackKey::OfferToCaptor(); });
}

void FeedText(std::string utf8) {
  Feed([text = std::move(utf8)] { TouchRouter::Current().Type(text); });
}

void FeedKey(EditKey key) {
  Feed([key] { TouchRouter::Current().PressKey(key); });
}

void Deliver() {
  state.isBackPressed = false;
  // The queue is emptied before the first delivery runs, so input fed by a delivery waits for the
  // next Deliver and does not disturb this loop.
  for (const Action& delivery : std::exchange(state.queue, {})) Guarded(delivery);
  Guarded([] { state.finger.Hold(); });
}

void Interrupt() {
  state.queue.clear();
  Guarded([] { state.finger.Cancel(); });
}

void Reset() {
  state = {};
  TouchRouter::Current() = {};
  Selectable::isTapSelectionOn = true;
}

}  // namespace yumblet::Input
