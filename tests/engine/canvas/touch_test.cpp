/*
 * Feeds finger and key input through the driver and compares the events raised with an expected
 * string. Each event adds a word in the order it is raised, so the strings check order as well as
 * number. Heard also empties the record, which lets one test run several gestures in turn.
 */
#include "engine/input/touch.h"

#include <gtest/gtest-spi.h>

#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/input/selectable.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace yumblet {
namespace {

// Marks a selection with +, each further report while selected with = and a deselection with -,
// followed by the node's name.
class TouchTest : public CanvasFixture {
 protected:
  Selectable& Noted(Selectable& selectable) {
    Note(selectable.OnSelect, '+' + selectable.GetNode().name);
    Note(selectable.OnSelecting, '=' + selectable.GetNode().name);
    Note(selectable.OnDeselect, '-' + selectable.GetNode().name);
    return selectable;
  }
};

TEST_F(TouchTest, TellsTapsSwipesAndHoldsApart) {
  Note(Touch::OnFingerUp, "up");
  Note(Touch::OnFingerTap, "tap");
  Note(Touch::OnFingerSwipe, "swipe");
  driver.Swipe(kMiddle, kMiddle + Vec2(0, -200));
  EXPECT_EQ(Heard(), "up swipe");
  // The offset is added to both coordinates. In turn: a finger held still for a second, a long
  // move that ends in a rest, and a quick move too long for a tap and too short for a swipe.
  for (const auto& [way, rest] : {std::pair{0.F, 1.F}, {300.F, 1.F}, {30.F, 0.F}}) {
    driver.Press(kMiddle);
    driver.MoveFinger(kMiddle + way);
    driver.Run(rest);
    driver.Release();
    EXPECT_EQ(Heard(), "up") << way;
  }

  Note(Touch::OnFingerDown, "down");
  Note(Touch::OnFingerSet, "set");
  Note(Box(canvas, "Button", Vec2(100)).Add<Button>().onClick, "click");
  driver.Tap("Button");
  EXPECT_EQ(Heard(), "down set up tap click");

  driver.Press("Button");
  // Leaving the application ends the touch, so the later release brings neither tap nor click.
  driver.StayAway(std::chrono::seconds(1));
  driver.Release();
  EXPECT_EQ(Heard(), "down set up");
}

TEST_F(TouchTest, TheBackKeyIsDownForOneFrame) {
  driver.PressBack();
  EXPECT_TRUE(Input::BackPressed());
  driver.Step();
  EXPECT_FALSE(Input::BackPressed());
}

TEST_F(TouchTest, ATapMovesTheSelection) {
  Noted(Box(canvas, "a", Vec2(100), {-200, 0}).Add<Selectable>());
  Node& card = Noted(Box(canvas, "b", Vec2(200)).Add<Selectable>()).GetNode();
  Note(Box(card, "Buy", Vec2(50)).Add<Button>().onClick, "buy");
  driver.Tap("a");
  driver.Tap("b");
  driver.Tap("b/Buy");
  // The old selection ends before the new one begins. A button inside the card is not the card:
  // tapping it deselects b before its own click.
  EXPECT_EQ(Heard(), "+a -a +b -b buy");

  driver.Tap("b");
  Selectable::isTapSelectionOn = false;
  // With tap selection off, a tap on empty space leaves b selected; destroying b still reports its
  // deselection.
  driver.TapAt({10, 10});
  EXPECT_FALSE(driver.CanTap("a"));
  EXPECT_EQ(Heard(), "+b");
  card.Destroy();
  driver.Step();
  EXPECT_EQ(Heard(), "-b");
}

TEST_F(TouchTest, TheTopmostThingInTheWorldIsHeldUnlessTheInterfaceCoversIt) {
  Node& world = Node::Create("World");
  world.Add<Camera>();
  for (const auto& [name, order] : {std::pair{"front", 2}, {"back", 1}}) {
    Node& monster = world.AddChild(name, {1, 2});
    monster.Add<SpriteRenderer>(Sprite(), order);
    Noted(monster.Add<Selectable>(SelectOn::FingerDown, DeselectOn::FingerUp));
  }
  // One world unit is 100 pixels here, so {1, 2} lies at 100, 200 from the middle. The front one
  // was added first and wins by its order alone, and it stays held as the finger moves away.
  driver.Press(kMiddle + Vec2(100, 200));
  driver.MoveFinger(kMiddle);
  driver.Release();
  EXPECT_EQ(Heard(), "+front =front =front -front");

  Box(canvas, "Black BG", {960, 1800}).Add<Image>().raycastTarget = true;
  // The driver's own check is expected to fail here: Tap reports what covers its target. TapAt has
  // no named target, so it can show that the touch really stops at the image.
  EXPECT_NONFATAL_FAILURE(driver.Tap("front"), "\"Canvas/Black BG\" would take the touch");
  driver.TapAt(kMiddle + Vec2(100, 200));
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace yumblet
