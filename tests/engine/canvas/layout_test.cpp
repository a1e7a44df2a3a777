/*
 * Places boxes on the fixture's 720 by 1280 screen and compares their world rectangles in pixels.
 * Each test changes sizes, text or activity, then steps the driver or rebuilds directly before it
 * reads a rectangle.
 */
#include "canvas_fixture.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/stack_layout.h"
#include "engine/screen.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ACanvasCoversEveryScreenAndKeepsItsReferenceInView) {
  EXPECT_THAT(canvas.WorldRect(), Spans(0, 0, 720, 1280));
  // The smaller ratio to 720 by 1280 sets the scale: 1080 by 2400 gives 1.5 and 1.875, so 1.5 and
  // 720 by 1600 units; 480 by 640 gives 0.5.
  for (const auto& [screen, units] : {std::pair<Vec2, Vec2>{{1080, 2400}, {720, 1600}}, {{480, 640}, {960, 1280}}}) {
    Screen::Resize(screen);
    driver.Step();
    EXPECT_THAT(canvas.WorldRect(), Spans(0, 0, screen.x, screen.y));
    EXPECT_LT(glm::distance(canvas.size, units), 0.01F);
  }
}

TEST_F(LayoutTest, AColumnFitsItsContentAndARowSharesWhatIsLeft) {
  Node& column = Box(canvas, "Column", {400, 0});
  auto& stack = column.Add<StackLayout>(Axis::Vertical, 10);
  stack.padding = Padding::All(20);
  stack.fitHeight = stack.stretchChildren = true;
  Node& title = Box(column, "Title", {0, 50});
  Box(column, "Hidden", {0, 500}).SetActive(false);
  Box(column, "Badge", {30, 30}).Add<LayoutElement>().ignoreLayout = true;
  Node& row = Box(column, "Row", {0, 0});
  row.Add<StackLayout>(Axis::Horizontal, 20).fitHeight = true;
  Node& icon = Box(row, "Icon", {100, 100});
  icon.pivot = {0, 0};
  Node& bar = Box(row, "Bar", {0, 40});
  bar.Add<LayoutElement>().flex = 1;

  RebuildLayout(row);
  // The height is 20 + 50 + 10 + 100 + 20 = 200, with nothing from the hidden or the ignored box.
  // The bar takes the 360 - 100 - 20 = 240 left in the row. Rebuilding the row must resize the
  // column above it too.
  EXPECT_THAT(column.WorldRect(), Spans(160, 540, 560, 740));
  EXPECT_THAT(title.WorldRect(), Spans(180, 670, 540, 720));
  EXPECT_THAT(icon.WorldRect(), Spans(180, 560, 280, 660));
  EXPECT_THAT(bar.WorldRect(), Spans(300, 590, 540, 630));

  column.size.x = 300;
  title.SetActive(false);
  driver.Step();
  EXPECT_THAT(bar.WorldRect(), Spans(350, 620, 490, 660));
}

TEST_F(LayoutTest, AStackFollowsItsTextBothWays) {
  Node& balloon = Box(canvas, "Balloon", {200, 0});
  balloon.Add<StackLayout>().fitHeight = true;
  Text& text = balloon.AddChild("Text").Add<Text>("Hi");
  text.wrap = true;
  driver.Step();
  const Vec2 oneLine = text.GetNode().size;
  EXPECT_EQ(balloon.size.y, oneLine.y);

  text.text = "Far more words than one line of this balloon can hold";
  driver.Step();
  EXPECT_GT(balloon.size.y, oneLine.y * 2.5F);
  EXPECT_LE(text.GetNode().size.x, 200);
  EXPECT_FALSE(text.Overflows());

  text.text = "Hi";
  driver.Step();
  EXPECT_EQ(text.GetNode().size, oneLine);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  Node& panel = Box(canvas, "Panel", {340, 0});
  auto& grid = panel.Add<GridLayout>();
  grid.spacing = Vec2(10);
  grid.fitHeight = true;
  for (int i = 0; i < 4; ++i) panel.AddChild("Cell");
  driver.Step();
  // Three cells need 3 * 100 + 2 * 10 = 320 of the 340, and a fourth would need 430, so it wraps.
  // Two rows make 210, from 535 to 745.
  EXPECT_THAT(panel.Children()[2]->WorldRect(), Spans(420, 645, 520, 745));
  EXPECT_THAT(panel.Children()[3]->WorldRect(), Spans(200, 535, 300, 635));
  grid.alignsLastRow = true;
  driver.Step();
  EXPECT_THAT(panel.Children()[3]->WorldRect(), Spans(310, 535, 410, 635));
}

}  // namespace
}  // namespace yumblet
