/*
 * Plays 6000 frames of a scene kept in motion, then checks the frame time, the draw calls and that
 * the balls still move. Crowd fills the scene in Awake and rewrites its texts in Update, while
 * tweens move the sprites and physics the balls. Each sample covers one step of the driver and one
 * painting, and the report is drawn up after the last frame.
 */
#include "base/random.h"
#include "engine/assets/atlases.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweener.h"
#include "report.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

constexpr int kSprites = 500;
constexpr int kTexts = 30;
constexpr int kBodies = 50;
constexpr int kFrames = 6000;

// A screen as busy as the game ever gets, in which nothing comes to rest.
class Crowd : public Component {
 public:
  int MovingBodyCount() const {
    // Compares exactly with zero, so the slightest drift still counts as moving.
    return static_cast<int>(std::ranges::count_if(bodies_, [](auto body) { return body->Velocity() != Vec2(0); }));
  }

 private:
  void Awake() override {
    GetNode().Add<Camera>();
    AddSprites();
    AddTexts();
    AddBodies();
  }

  // Every text changes once a second, as a countdown does.
  void Update() override {
    for (int index = 0; index < kTexts; ++index) {
      // Each index shifts its turn by 2 frames, and 30 texts fill the cycle of 60, so no two
      // change together: frame 60 rewrites text 0, frame 62 text 29, and odd frames none.
      if ((Time::FrameCount() + index * 2) % 60 != 0) continue;
      texts_[index]->text = fmt::format("Caught <color=orange>{}</color> monsters", Time::FrameCount());
    }
  }

  // Both ranges stop short of the walls, centred 4 units to the sides and 6.5 up and down, so
  // balls start inside the box.
  static Vec2 Anywhere() { return {Random().Range(-3.F, 3.F), Random().Range(-5.F, 5.F)}; }

  void AddSprites() {
    const std::vector<std::string> names = Atlases::SpriteNames("monsters");
    for (int index = 0; index < kSprites; ++index) {
      Node& node = GetNode().AddChild("Sprite", Anywhere());
      node.scale = Vec2(0.4F);
      node.Add<SpriteRenderer>(Random().Pick(names), Random().Range(0, 10));
      Animate(node)
          .LocalMove(Anywhere(), Random().Range(1.F, 3.F))
          .SetEase(Ease::InOutSine)
          .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
  }

  void AddTexts() {
    Node& canvas = Node::Create("Canvas", nullptr, [](Node& node) { node.Add<Canvas>(); });
    for (int index = 0; index < kTexts; ++index) {
      Node& node = canvas.AddChild("Text", Vec2(0, 600 - index * 40));
      node.size = {300, 40};
      Text& text = node.Add<Text>("Counting monsters");
      text.font = index % 2 == 0 ? Font::Heading : Font::Body;
      text.outlineWidth = 3;
      text.autoSize = true;
      texts_.emplace_back(text);
    }
  }

  // Balls that lose no speed, in a closed box.
  void AddBodies() {
    for (const Vec2 side : {Vec2(4, 0), Vec2(-4, 0), Vec2(0, 6.5F), Vec2(0, -6.5F)}) {
      // A side with x 0 closes the top or bottom and is 9 wide; the others stand 14 high.
      GetNode().AddChild("Wall", side).Add<Collider>(Shape::Box(side.x == 0 ? Vec2(9, 1) : Vec2(1, 14)));
    }
    for (int index = 0; index < kBodies; ++index) {
      Node& node = GetNode().AddChild("Ball", Anywhere());
      node.Add<SpriteRenderer>("prize_ball", 10);
      bodies_.emplace_back(node.Add<Rigidbody>());
      Collider& collider = node.Add<Collider>(Shape::Circle(0.25F));
      collider.bounciness = 1;
      collider.friction = 0;
    }
  }

  std::vector<Ref<Text>> texts_;
  std::vector<Ref<Rigidbody>> bodies_;
};

int Run() {
  EngineDriver driver;
  const Crowd& crowd = Node::Create("Crowd").Add<Crowd>();
  DrawList list;
  std::vector<double> frames;
  int drawCalls = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    frames.push_back(Milliseconds([&] {
      driver.Step();
      PaintFrame(list);
    }));
    // Read outside the timed lambda, so that it adds nothing to the sample.
    drawCalls = std::max(drawCalls, list.DrawCallCount());
  }
  driver.Screenshot("engine_bench");

  Report report;
  // A single ball at rest fails this, since the count cannot exceed the 50 bodies added.
  report.AtLeast("bodies still awake at the end", crowd.MovingBodyCount(), kBodies);
  report.Note("a frame without rasterising, median (ms)", Percentile(frames, 50));
  // About 60 of the 6000 frames may take longer than 1 ms without failing this.
  report.AtMost("a frame without rasterising, 99th percentile (ms)", Percentile(frames, 99), 1);
  report.AtMost("draw calls in the busiest frame", drawCalls, 20);
  return report.Summary();
}

}  // namespace
}  // namespace yumblet

int main() { return yumblet::Run(); }
