#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "support/engine/engine_driver.h"

namespace yumblet {

// An engine with one screen canvas, whose units are pixels from the middle of the screen.
class CanvasFixture : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{360, 640};

  static Node& Box(Node& parent, std::string name, Vec2 size, Vec2 at = Vec2(0)) {
    Node& node = parent.AddChild(std::move(name), at);
    node.size = size;
    return node;
  }

  // Writes `what` into `heard` whenever the event is raised.
  template <class... Args>
  void Note(Event<Args...>& event, std::string what) {
    subscriptions_.push_back(event.Subscribe([this, what](Args...) { heard_ += (heard_.empty() ? "" : " ") + what; }));
  }

  // What was noted since the last call.
  std::string Heard() { return std::exchange(heard_, {}); }

  EngineDriver driver;
  Node& canvas = Node::Create("Canvas", nullptr, [](Node& node) { node.Add<Canvas>(); });

 private:
  std::string heard_;
  std::vector<Subscription> subscriptions_;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << "it spans " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
  return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.1F;
}

}  // namespace yumblet
