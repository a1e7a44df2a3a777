/*
 * Tests small layout components on a bare engine, without booting the game: a test sets the screen
 * or the node, lets frames pass and compares positions and sizes.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/widgets/camera_fit_screen.h"
#include "game/ui/widgets/panel_controller.h"
#include "game/ui/widgets/safe_area_panel.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

class Widgets : public testing::Test {
 protected:
  // Must stay declared before node, because members are initialised in order and the node is
  // created while the engine is running.
  EngineDriver engine;
  Node& node = Node::Create("Node");
};

TEST_F(Widgets, APanelSlidesWhilePausedAndTheLastSlideWins) {
  Time::scale = 0;
  node.position = {50, 10};
  auto& panel = node.Add<PanelController>(Direction::Left);
  bool wentOut = false;
  panel.TweenOut([&] { wentOut = true; });
  engine.Run(0.3F);
  // Reversing midway must not take the current place for the panel's home. The slide in starts 200
  // to the left, at x -150, and still ends at the remembered 50. The callback of the slide it cut
  // off must not run.
  panel.TweenIn();
  EXPECT_EQ(node.position, Vec2(-150, 10));
  EXPECT_EQ(panel.InitialWorldPosition(), Vec2(50, 10));
  engine.Run(0.6F);
  EXPECT_EQ(node.position, Vec2(50, 10));
  EXPECT_TRUE(panel.tweenedIn && !wentOut);

  panel.TweenOut([&] { wentOut = true; });
  engine.Run(0.6F);
  EXPECT_TRUE(wentOut && !node.IsActive() && !panel.isTweening);
}

TEST_F(Widgets, TheCameraFollowsTheScreensShapeAndKeepsItsZoom) {
  auto& camera = node.Add<Camera>();
  node.Add<CameraFitScreen>();
  const auto sizeAt = [&](Vec2 screen) {
    Screen::Resize(screen);
    engine.Step();
    return camera.orthographicSize;
  };
  EXPECT_FLOAT_EQ(sizeAt({600, 1000}), 6.4F);
  EXPECT_FLOAT_EQ(sizeAt({500, 1000}), 7.2F);
  // Halving the size stands for a zoom that the next resize must keep. The 0.6 shape gave 6.4 and
  // the 0.5 shape 7.2; the wide 0.75 shape gives 6.4 again, and half of that is 3.2.
  camera.orthographicSize /= 2;
  EXPECT_FLOAT_EQ(sizeAt({960, 1280}), 3.2F);
}

TEST_F(Widgets, TheSafeAreaPanelKeepsClearOfANotch) {
  node.Add<Canvas>();
  Node& panel = node.AddChild("Safe Area Panel");
  panel.Add<SafeAreaPanel>();
  Screen::Resize({1440, 3200});
  Screen::safeArea = {{0, 100}, {1440, 3000}};
  engine.Step();
  EXPECT_EQ(panel.WorldRect(), Screen::safeArea);
}

// One scale serves both sides, so the shape is kept. For 300 by 150 it is the smaller of 100/300
// and 100/150, giving 100 by 50. For 50 by 80 it would be 1.25, so the picture is left as it is.
TEST_F(Widgets, PicturesShrinkIntoTheirBoxButNeverGrow) {
  auto& image = node.Add<Image>();
  for (const auto& [size, fitted] :
       {std::pair<Vec2, Vec2>{{300, 150}, {100, 50}}, {{50, 200}, {25, 100}}, {{50, 80}, {50, 80}}}) {
    node.size = size;
    Utilities::FitImageIntoRect(image, 100, 100);
    EXPECT_EQ(node.size, fitted);
  }
}

}  // namespace
}  // namespace yumblet
