#include <gtest/gtest.h>
#include <functional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "game/core/core.h"
#include "game/garden/alien/alien_controller.h"
#include "game/garden/claw/claw_controller.h"
#include "game/monsters/monster.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game/game_driver.h"
#include "support/game/garden_steps.h"
#include "support/game/tutorial_follower.h"

namespace yumblet {
namespace {

// Where the pictures under the node lie on the screen. Under a screen canvas the world is the screen.
Rect PicturesOf(const Node& node, const Camera* camera) {
  std::optional<Rect> all;
  for (const SpriteRenderer* picture : const_cast<Node&>(node).GetAllInChildren<SpriteRenderer>()) {
    if (!picture->IsRunning() || picture->color.a <= 0) continue;
    const Rect bounds = camera ? camera->WorldToScreenTransform().Bounds(picture->Bounds()) : picture->Bounds();
    all = all ? all->Union(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

class GuidePlace : public testing::TestWithParam<Vec2> {};

// A new player's first lessons, at the shapes of screen where the guide sat on the settings and on a monster.
TEST_P(GuidePlace, TheGuideHidesNoButtonAndNoMonster) {
  GameDriver game({.screen = GetParam()});
  ASSERT_TRUE(game.Boot() && AwaitGarden(game));
  for (const auto& [lesson, step] : {std::pair{"intro", 0}, {"drone_control", 0}}) {
    if (std::string_view(lesson) != "intro") ASSERT_TRUE(FollowTutorial(game, "intro"));
    ASSERT_TRUE(FollowTutorial(game, lesson, {}, step));
    game.Run(1.5F);
    const Rect guide = PicturesOf(Core::Instance().tutorialManager->alienController->GetNode(), nullptr);
    // The button's caption hangs below it.
    Node& settings = *Scenes::Find("Btn Settings");
    Rect button = ScreenTransformOf(settings).Bounds(settings.LocalRect());
    for (Text* caption : settings.GetAllInChildren<Text>()) {
      const Node& label = caption->GetNode();
      const Rect local = Rect::Around(label.LocalRect().Center(), caption->PreferredSize(1000));
      button = button.Union(ScreenTransformOf(label).Bounds(local));
    }
    EXPECT_FALSE(guide.Overlaps(button)) << lesson;
    for (const Monster* monster : Scenes::FindAllOfType<Monster>()) {
      EXPECT_FALSE(guide.Overlaps(PicturesOf(monster->GetNode(), Camera::Main())))
          << lesson << " " << monster->GetNode().name;
    }
  }
}

// Where the pictures of the interface under the node lie on the screen.
Rect ImagesOf(Node& node) {
  std::optional<Rect> all;
  for (const Image* picture : node.GetAllInChildren<Image>()) {
    const Node& drawn = picture->GetNode();
    const Rect bounds = ScreenTransformOf(drawn).Bounds(drawn.LocalRect());
    all = all ? all->Union(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

// In the steering lesson the player must see what they steer. The claw crosses the screen at its height, so neither the
// guide nor its words nor the demo stand anywhere in that lane, and the arrows that show the way up rise beside the
// claw and its catch.
TEST_P(GuidePlace, TheSteeringLessonLeavesTheDroneInSight) {
  GameDriver game({.screen = GetParam()});
  ASSERT_TRUE(game.Boot() && AwaitGarden(game) && FollowTutorial(game, "intro"));
  LessonSteering steering(game);
  const TutorialManager& tutorial = *Core::Instance().tutorialManager;
  // From the first step with the drone in the view: hold left, hold right, grab, and the lift.
  for (int step = 2; step < 6; ++step) {
    ASSERT_TRUE(FollowTutorial(game, "drone_control", std::ref(steering), step));
    steering.Lift();
    game.Run(1.5F);
    const Rect drone = Camera::Main()->WorldToScreenTransform().Bounds(Garden().clawController->Bounds());
    const Rect lane{{0, drone.min.y}, {Screen::size.x, drone.max.y}};
    EXPECT_FALSE(PicturesOf(tutorial.alienController->GetNode(), nullptr).Overlaps(lane)) << step;
    EXPECT_FALSE(
        ScreenTransformOf(*tutorial.tutorialBubble).Bounds(tutorial.tutorialBubble->LocalRect()).Overlaps(lane))
        << step;
    // The demo shows while the player is to steer, in the first two of these steps.
    Node* const demo = Scenes::Find("move_claw_tutorial");
    EXPECT_EQ(demo != nullptr, step < 4) << step;
    if (demo) {
      for (const char* part : {"Half/Arrow", "Half/Demo Hand"}) {
        EXPECT_FALSE(ImagesOf(demo->Child(part)).Overlaps(lane)) << part << " " << step;
      }
    }
    if (Node* const arrows = Scenes::Find("tutorial_guide_arrow")) {
      EXPECT_FALSE(PicturesOf(*arrows, Camera::Main()).Overlaps(drone)) << step;
    }
  }
  EXPECT_TRUE(Scenes::Find("tutorial_guide_arrow"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GuidePlace, testing::Values(Vec2(720, 1280), Vec2(360, 800)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yumblet
