/*
 * Times painting, layout and hit testing separately over one scene of 500 sprites and 500 images,
 * and holds only the painting to a limit.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/painter.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "report.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

constexpr int kFrames = 2000;

// Five hundred sprites in mixed orders, under a grid of five hundred images. All are in view.
void BuildScene() {
  Node& world = Node::Create("World");
  world.Add<Camera>();
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<GridLayout>().cellSize = Vec2(36);
  for (int i = 0; i < 500; ++i) {
    // Integer division makes rows of 20: sprite 0 lands at (-3, -3.6) and sprite 499 at (2.7,
    // 3.6).
    world.AddChild("Sprite", Vec2(i % 20 - 10, i / 20 - 12) * 0.3F).Add<SpriteRenderer>("gold", i % 7);
    canvas.AddChild("Image").Add<Image>("diamond").raycastTarget = true;
  }
}

// Every run is timed on its own and the median taken, so a few slow ones barely move the figure.
template <class Work>
double Median(Work work) {
  std::vector<double> samples;
  samples.reserve(kFrames);
  for (int frame = 0; frame < kFrames; ++frame) samples.push_back(Milliseconds(work));
  return Percentile(samples, 50);
}

}  // namespace
}  // namespace yumblet

int main() {
  using namespace yumblet;
  EngineDriver driver;
  BuildScene();
  driver.Step();
  DrawList list;
  Report report;
  // No step runs between the samples, and one list serves all 2000 paintings.
  report.AtMost("Painting 1000 nodes (ms, median)", Median([&] { PaintFrame(list); }), 0.3);
  report.Note("Laying them out (ms, median)", Median(LayOutFrame));
  report.Note("A hit test among them (ms, median)", Median([] { HitTest({360, 640}); }));
  return report.Summary();
}
