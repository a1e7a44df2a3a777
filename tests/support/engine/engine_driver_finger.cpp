/*
 * Plays the user of a running scene: it turns node names into screen positions, feeds touches,
 * text and keys to Input, and steps the engine so that they take effect. Actions by name first
 * wait for the node to be within reach. `fingerAt_` keeps the last position, which is where
 * Release lifts the finger.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas/placement.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/engine/engine_driver.h"
#include "support/engine/sight.h"

namespace yumblet {
namespace {

// How long the finger waits for its target, in seconds.
constexpr float kPatience = 3;
// Bounds ScrollTo when dragging never brings the node into view.
constexpr int kMostDrags = 60;
constexpr float kDragSeconds = 0.2F;
// The parts of a viewport that one drag covers at least and at most.
constexpr float kShortestDrag = 0.2F;
constexpr float kLongestDrag = 0.7F;

// The first node of that name that lies in a list, since others may share the name. Null when
// there is none.
Node* ScrolledNode(std::string_view name) {
  for (Node* node : NodesNamed(name)) {
    if (node->GetInParent<ScrollView>()) return node;
  }
  return nullptr;
}

// The pixels by which the node must move to lie inside the view, or to cover it if it is larger.
Vec2 WayIntoView(const Node& node, const Rect& view) {
  const Placement placement = Placement::Of(node);
  const Rect bounds = placement.transform.Bounds(placement.rect);
  // How far the centres may lie apart, with one pixel to spare. For a view 100 high and a node 40
  // high this is 31, and the same for a node 160 high, which then covers the view.
  const Vec2 slack = glm::abs(view.Size() - bounds.Size()) / 2.F + 1.F;
  const Vec2 offset = view.Center() - bounds.Center();
  // Only the part beyond the slack is left. With a slack of 31, an offset of -50 gives -19, and
  // one of 20 gives 0.
  return offset - glm::clamp(offset, -slack, slack);
}

}  // namespace

std::optional<Vec2> EngineDriver::AwaitReach(std::string_view name) {
  Reach reach;
  // Keeps the latest result outside the condition, so that the failure can name what stood in the
  // way.
  if (!RunUntil([&] { return (reach = Reach::Of(name)).position.has_value(); }, kPatience)) {
    ADD_FAILURE() << "Cannot touch \"" << name << "\": " << reach.obstacle;
  }
  return reach.position;
}

bool EngineDriver::CanTap(std::string_view name) { return Reach::Of(name).position.has_value(); }

bool EngineDriver::Tap(std::string_view name) {
  const std::optional<Vec2> position = AwaitReach(name);
  if (position) TapAt(*position);
  return position.has_value();
}

// Down and up share a frame, so that a moving target cannot slip away between them.
void EngineDriver::TapAt(Vec2 screenPosition) {
  // No step here: the one in Release lets the engine see both events.
  Input::FeedFingerDown(fingerAt_ = screenPosition);
  Release();
}

bool EngineDriver::Press(std::string_view name) {
  const std::optional<Vec2> position = AwaitReach(name);
  if (position) Press(*position);
  return position.has_value();
}

void EngineDriver::Press(Vec2 screenPosition) {
  Input::FeedFingerDown(fingerAt_ = screenPosition);
  isFingerDown_ = true;
  Step();
}

void EngineDriver::MoveFinger(Vec2 screenPosition) {
  Input::FeedFingerMove(fingerAt_ = screenPosition);
  Step();
}

void EngineDriver::Release() {
  Input::FeedFingerUp(fingerAt_);
  isFingerDown_ = false;
  Step();
}

void EngineDriver::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  const TimeSpan start = clock.SinceStartup();
  for (float part = 0; part < 1;) {
    // Goes by the clock. The first pass yields 0, as no time has passed since the press, and six
    // frames into a drag of 0.2 seconds it is 0.5. The cap makes the last move end exactly at
    // `to`.
    part = std::min(1.F, static_cast<float>(ToSeconds(clock.SinceStartup() - start)) / seconds);
    MoveFinger(glm::mix(from, to, part));
  }
}

void EngineDriver::Swipe(Vec2 from, Vec2 to, float seconds) {
  Drag(from, to, seconds);
  Release();
}

bool EngineDriver::ScrollTo(std::string_view name) {
  // Looks the node up anew each time, as the scene may change between frames.
  const auto isAtRest = [name] {
    const Node* const node = ScrolledNode(name);
    return node && !node->GetInParent<ScrollView>()->IsMoving();
  };
  for (int drags = 0; drags < kMostDrags && RunUntil(isAtRest, kPatience); ++drags) {
    // Cannot be null, since `isAtRest` has just held and no frame has run since.
    const Node& node = *ScrolledNode(name);
    const ScrollView& list = *node.GetInParent<ScrollView>();
    const Rect view = Placement::Of(*list.content->Parent()).VisibleRect();
    // Clears the axes in which the list does not scroll, so that being out of view there does not
    // count.
    const Vec2 way = WayIntoView(node, view) * Vec2(list.horizontal, list.vertical);
    if (way == Vec2(0)) return true;
    // Drags a fifth of the view further than needed, but at most 0.7 of it. In a view 1000 high, a
    // way of 100 becomes 300, and one of 900 becomes 700. An axis with no way to go stays at 0.
    const Vec2 drag =
        glm::sign(way) * glm::min(glm::abs(way) + view.Size() * kShortestDrag, view.Size() * kLongestDrag);
    // Centred on the view, a drag of at most 0.7 of it begins and ends inside.
    Drag(view.Center() - drag / 2.F, view.Center() + drag / 2.F, kDragSeconds);
    // The finger rests before it lifts, unlike in Swipe, so that the list is not flung past the
    // node.
    Run(kDragSeconds);
    Release();
  }
  ADD_FAILURE() << "Cannot scroll to \"" << name
                << "\": " << (ScrolledNode(name) ? "dragging does not bring it into view" : "no list holds it");
  return false;
}

void EngineDriver::Type(std::string_view text) {
  // A failed expectation does not return, so the text is fed all the same.
  EXPECT_TRUE(Input::IsTyping()) << "No text field would take \"" << text << '"';
  Input::FeedText(std::string(text));
  Step();
}

void EngineDriver::PressKey(EditKey key) {
  Input::FeedKey(key);
  Step();
}

void EngineDriver::PressBack() {
  Input::FeedBack();
  Step();
}

bool EngineDriver::IsShowing(std::string_view name) {
  return std::ranges::any_of(NodesNamed(name), [](const Node* node) { return IsInSight(*node); });
}

std::string EngineDriver::TextOf(std::string_view name) {
  for (Node* node : NodesNamed(name)) {
    for (const Text* text : node->GetAllInChildren<Text>()) {
      // Skips texts that are not running, and goes on to the next node of that name if none is
      // left.
      if (text->IsRunning()) return text->text;
    }
  }
  ADD_FAILURE() << "No active node \"" << name << "\" has a text";
  return {};
}

bool EngineDriver::IsTextShowing(std::string_view piece) {
  return std::ranges::any_of(Scenes::FindAllOfType<Text>(), [piece](Text* text) {
    // Looks in the text both with its tags and without, so a piece that a tag interrupts is found
    // too.
    const auto holds = [piece](const std::string& whole) { return whole.find(piece) != std::string::npos; };
    return text->IsRunning() && IsInSight(text->GetNode()) && (holds(text->text) || holds(text->PlainText()));
  });
}

}  // namespace yumblet
