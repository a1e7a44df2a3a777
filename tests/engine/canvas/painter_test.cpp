/*
 * Records the order in which graphics are painted and checks that touches agree with it. Markers
 * append their node's name to one string as the frame is painted, so "ab" means that b lies over
 * a. Hit tests then ask at offsets from the middle of the screen. Filled images are measured
 * instead by the area of the triangles left in the draw list.
 */
#include "engine/canvas/painter.h"

#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

// Puts nothing in the draw list; its only trace is the name it appends. It holds a reference, so
// the string must outlive the node.
class Marker : public Graphic {
 public:
  Marker(std::string& painted, int order) : painted_(painted) {
    sortingOrder = order;
    raycastTarget = true;
  }

  void Draw(DrawList& /*list*/, const Brush& /*brush*/, const Rect& /*rect*/) override { painted_ += GetNode().name; }

 private:
  std::string& painted_;
};

class PainterTest : public CanvasFixture {
 protected:
  Node& Mark(Node& parent, std::string name, int order = 0, Vec2 at = Vec2(0)) {
    return Box(parent, std::move(name), Vec2(100), at).Add<Marker>(painted_, order).GetNode();
  }

  std::string Paint() {
    PaintFrame(list);
    return std::exchange(painted_, {});
  }

  // Each three vertices form a triangle, and half the determinant of two of its edges is its area.
  // The absolute value lets either winding count. Overlapping triangles would count twice.
  float PaintedArea() {
    Paint();
    float area = 0;
    for (const Batch& batch : list.Batches()) {
      for (size_t i = 0; i < batch.triangles.size(); i += 3) {
        const Vec2 corner = batch.triangles[i].position;
        area += std::abs(Transform{batch.triangles[i + 1].position - corner, batch.triangles[i + 2].position - corner}
                             .Determinant()) /
                2;
      }
    }
    return area;
  }

  static std::string Hit(Vec2 offset = Vec2(0)) {
    const Node* const node = HitTest(kMiddle + offset);
    return node ? node->name : "nothing";
  }

  DrawList list;

 private:
  std::string painted_;
};

TEST_F(PainterTest, TheWorldIsSortedUnderTheCanvases) {
  Mark(canvas, "f", -9);
  Node& world = Node::Create("World");
  Mark(world, "e", 5);
  Node& group = world.AddChild("Group");
  group.Add<SortingGroup>(1);
  Mark(group, "c", 99);
  Mark(group, "b", -99);
  Node& sign = world.AddChild("Sign");
  sign.Add<Canvas>(2, CanvasMode::World);
  Mark(sign, "d", 50);
  Mark(world, "a");
  // Nothing in the world is painted until there is a camera.
  EXPECT_EQ(Paint(), "f");

  world.Add<Camera>();
  // Orders compare only among siblings of one sorting scope: b and c, at -99 and 99, stay together
  // inside their group at 1, between a at 0 and the sign at 2. The screen canvas comes last even
  // though f has -9.
  EXPECT_EQ(Paint(), "abcdef");
  EXPECT_EQ(Hit(), "f");
  canvas.SetActive(false);
  // The marker d ends 50 from the middle. The e painted over it is under no canvas and takes no
  // touch.
  EXPECT_EQ(Hit({45, 0}), "d");
  EXPECT_EQ(Hit({55, 0}), "nothing");
}

TEST_F(PainterTest, TouchesFollowThePaintThroughMasksGroupsAndNestedCanvases) {
  Node& viewport = Box(canvas, "Viewport", Vec2(60));
  viewport.Add<Mask>();
  Node& card = Mark(viewport, "a");
  Mark(viewport, "x", 0, {300, 0});
  Node& cover = Mark(canvas, "b", 0, {-40, 0});
  // The mask reaches 30 from the middle, so x at 300 is not painted and a, though 50 wide on each
  // side, cannot be touched at 45. The cover spans -90 to 10 and wins in the middle.
  EXPECT_EQ(Paint(), "ab");
  EXPECT_EQ(Hit(), "b");
  EXPECT_EQ(Hit({45, 0}), "nothing");

  // A nested canvas with its own order lifts the card over b and also out of the mask, so 45 now
  // hits it.
  Canvas& lift = card.Add<Canvas>(12);
  EXPECT_EQ(Paint(), "ba");
  EXPECT_EQ(Hit(), "a");
  EXPECT_EQ(Hit({45, 0}), "a");
  lift.SetEnabled(false);

  auto& group = cover.Add<CanvasGroup>();
  group.alpha = 0;
  // Zero alpha stops the painting but not the touches; those end only with blocksRaycasts.
  EXPECT_EQ(Paint(), "a");
  EXPECT_EQ(Hit(), "b");
  group.blocksRaycasts = false;
  EXPECT_EQ(Hit(), "a");
  card.scale = Vec2(0);
  EXPECT_EQ(Hit(), "nothing");
}

// What a window owns beyond what takes touches: every image and text that shows, and nothing that does not.
TEST_F(PainterTest, AnImageOrATextIsDrawnWhereItShowsTouchableOrNot) {
  Node& window = Box(canvas, "Window", Vec2(100));
  Node& ribbon = Box(window, "Ribbon", Vec2(80, 40), {0, 60});
  ribbon.Add<Image>();
  Node& label = Box(window, "Label", Vec2(40), {-70, 0});
  label.Add<Text>().text = "Hi";
  std::string sparkled;
  Box(window, "Sparkles", Vec2(400)).Add<Marker>(sparkled, 0).raycastTarget = false;
  const auto drawnAt = [&window](Vec2 offset) { return IsDrawnAt(window, kMiddle + offset); };
  EXPECT_TRUE(drawnAt({0, 75}));
  EXPECT_TRUE(drawnAt({-80, 0}));
  EXPECT_FALSE(drawnAt({0, 0})) << "An empty rectangle draws nothing";
  EXPECT_FALSE(drawnAt({0, 150})) << "Only images and texts count";

  ribbon.Get<Image>()->color.a = 0;
  EXPECT_FALSE(drawnAt({0, 75}));
  label.SetActive(false);
  EXPECT_FALSE(drawnAt({-80, 0}));
  label.SetActive(true);
  window.Add<CanvasGroup>().alpha = 0;
  EXPECT_FALSE(drawnAt({-80, 0}));
}

TEST_F(PainterTest, AFilledImageCoversItsShare) {
  auto& image = Box(canvas, "Bar", {400, 40}).Add<Image>();
  image.fillAmount = 0.375F;
  // 400 * 40 * 0.375 = 6000, and the radial fill must cover the same share of the area.
  EXPECT_NEAR(PaintedArea(), 6000, 1);
  image.fillMethod = FillMethod::Radial;
  EXPECT_NEAR(PaintedArea(), 6000, 1);

  image.sprite = "bar_fill_green";
  image.fillMethod = FillMethod::Horizontal;
  EXPECT_NEAR(PaintedArea(), 6000, 1);
  image.fillAmount = 0.001F;
  // A plain cut would leave 400 * 40 * 0.001 = 16.
  EXPECT_GT(PaintedArea(), 400) << "The round ends stay whole";
  image.fillAmount = 0;
  EXPECT_EQ(PaintedArea(), 0);
}

}  // namespace
}  // namespace yumblet
