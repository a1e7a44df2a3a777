/*
 * Drives buttons, toggles, lists, text fields and dropdowns by touch and keys, as a player would.
 * Callbacks are noted as words, and Heard returns them in order, so an unwanted click shows up as
 * an extra word. State such as scroll position or text is read from the widget after the driver
 * has run the frames it needs.
 */
#include "canvas_fixture.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"

namespace yumblet {
namespace {

class WidgetsTest : public CanvasFixture {
 protected:
  // Four of its twenty buttons are in view.
  ScrollView& List() {
    // The content is as high as its rows, 20 * 100 = 2000, which leaves 1600 outside the viewport.
    // Anchored and pivoted at the top, it grows downwards and starts with row 0 in view. The step
    // lays it out before a test reads or touches it.
    Node& viewport = Box(canvas, "List", Vec2(400));
    viewport.Add<Mask>();
    Node& content = Box(viewport, "Content", {400, 0});
    content.anchorMin = content.anchorMax = content.pivot = {0.5F, 1};
    content.Add<StackLayout>().fitHeight = true;
    for (int i = 0; i < 20; ++i)
      Note(Box(content, fmt::format("Row {}", i), {400, 100}).Add<Button>().onClick, std::to_string(i));
    auto& list = viewport.Add<ScrollView>();
    list.content = content;
    driver.Step();
    return list;
  }
};

TEST_F(WidgetsTest, AButtonClicksOnlyUnderALiftedFinger) {
  auto& button = Box(canvas, "Button", Vec2(100)).Add<Button>();
  Note(button.onClick, "click");
  Note(button.onDeselect, "deselect");
  // 49 is just inside the button's edge at 50. Holding for a second still clicks, and the
  // shrinking shows only in the drawn scale, so layout and hit area keep their size.
  driver.Press(kMiddle + 49.F);
  driver.Run(1);
  EXPECT_LT(button.DrawnScale(), 1);
  EXPECT_EQ(button.GetNode().scale, Vec2(1));
  driver.Release();
  // Lifting the finger off the button, 200 away, is no click.
  driver.Swipe(kMiddle, kMiddle + 200.F);
  driver.TapAt({10, 10});
  EXPECT_EQ(Heard(), "click deselect");

  button.interactable = false;
  driver.TapAt(kMiddle);
  button.interactable = true;
  // The button is gone before the finger lifts, so the release must find nothing to click and
  // raise no deselect.
  driver.Press("Button");
  button.GetNode().Destroy();
  driver.Step();
  driver.Release();
  EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto& first = Box(canvas, "First", Vec2(100)).Add<Toggle>();
  auto& second = Box(canvas, "Second", Vec2(100), {200, 0}).Add<Toggle>();
  first.group = second.group = group;
  Note(first.onValueChanged, "first");
  Note(second.onValueChanged, "second");
  first.SetOn(true);
  driver.Tap("First");
  // Going inactive while on must not leave the first toggle as the group's active one once the
  // second is tapped.
  first.GetNode().SetActive(false);
  driver.Tap("Second");
  EXPECT_EQ(Heard(), "first first second");
  EXPECT_EQ(group.ActiveToggle(), &second);
}

TEST_F(WidgetsTest, AListGlidesSpringsBackAndClicksNothingMeanwhile) {
  ScrollView& list = List();
  driver.Swipe(kMiddle, kMiddle - Vec2(0, 150));
  // Position 1 is the top, so more than 1 means the list was pulled past its end. It must spring
  // back within a second.
  EXPECT_GT(list.VerticalPosition(), 1);
  driver.Run(1);
  EXPECT_FLOAT_EQ(list.VerticalPosition(), 1);

  driver.Swipe(kMiddle, kMiddle + Vec2(0, 150));
  const float lifted = list.VerticalPosition();
  driver.Run(0.1F);
  // The touch catches the gliding list. It only stops it: the row under the finger must not click,
  // as the empty record at the end shows.
  driver.TapAt(kMiddle);
  const float caught = list.VerticalPosition();
  EXPECT_LT(caught, lifted - 0.02F);
  driver.Run(1);
  EXPECT_FLOAT_EQ(list.VerticalPosition(), caught);

  Input::FeedWheel(kMiddle, 100);
  driver.Run(3);
  EXPECT_NEAR(list.VerticalPosition(), 1, 0.01F);
  list.SetEnabled(false);
  driver.Swipe(kMiddle, kMiddle + Vec2(0, 150));
  EXPECT_NEAR(list.VerticalPosition(), 1, 0.01F);
  EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetsTest, EveryRowOfAListCanBeReached) {
  ScrollView& list = List();
  EXPECT_FALSE(driver.IsShowing("Row 19"));
  // The order takes the list down to its end and back up. A row out of view has to be scrolled to
  // before it can be tapped.
  for (const char* row : {"Row 19", "Row 7", "Row 0"}) {
    driver.ScrollTo(row);
    driver.Tap(row);
  }
  Note(list.onValueChanged, "moved");
  list.SetVerticalPosition(0.5F);
  // -3 is out of range and ends at the last row. The two settings, made before a frame runs, are
  // heard as one change.
  list.SetVerticalPosition(-3);
  driver.Run(1);
  EXPECT_TRUE(driver.IsShowing("List/Row 19"));
  EXPECT_EQ(Heard(), "19 7 0 moved");
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharacters) {
  Node& node = Box(canvas, "Name", {80, 60});
  auto& field = node.Add<TextField>();
  field.label = node.AddChild("Label").Add<Text>();
  field.caret = node.AddChild("Caret");
  field.characterLimit = 16;
  driver.Tap("Name");
  driver.Type("Zoë\n<color=red>★★★");
  // The line break is dropped. Three letters, the 11 characters of the tag and two stars make 16,
  // so the third star does not fit. The tag is shown as typed, not obeyed.
  EXPECT_EQ(field.label->PlainText(), "Zoë<color=red>★★");
  EXPECT_TRUE(node.WorldRect().Contains(field.caret->WorldPosition()));

  // Backspace removes the last star, and the second one does nothing at the start. Two steps right
  // put the caret before the ë, which Delete removes whole although it takes two bytes in UTF-8.
  for (const EditKey key :
       {EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Right, EditKey::Right, EditKey::Delete})
    driver.PressKey(key);
  driver.Type("é");
  EXPECT_EQ(field.text, "Zoé<color=red>★");

  field.text = "é";
  field.isPassword = true;
  driver.Type("a");
  // The text set from code is shorter than the old caret position, yet typing goes on at its end.
  // The password shows one dot per character, not per byte.
  EXPECT_EQ(field.text, "éa");
  EXPECT_EQ(driver.TextOf("Name"), "••");
  driver.TapAt({10, 10});
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(WidgetsTest, ADropdownOpensOverItsNeighboursAndCloses) {
  Node& node = Box(canvas, "Item", {200, 60});
  auto& dropdown = node.Add<Dropdown>();
  dropdown.options = {"Gold", "Diamond"};
  dropdown.label = node.AddChild("Label").Add<Text>();
  dropdown.list = dropdown.rows = Box(node, "Options", {200, 120}, {0, -100});
  dropdown.rows->Add<StackLayout>();
  dropdown.buildRow = [](Node& row, const std::string& /*option*/) { row.size = {200, 60}; };
  Note(dropdown.onValueChanged, "changed");
  // Added later and lying under the whole open list, this button would take the taps if the list
  // did not open above its neighbours.
  Note(Box(canvas, "Neighbour", {300, 140}, {0, -110}).Add<Button>().onClick, "neighbour");

  driver.Tap("Item");
  driver.TapAt({10, 10});
  EXPECT_FALSE(driver.IsShowing("Options"));
  driver.Tap("Item");
  driver.Tap("Item/Diamond");
  EXPECT_FALSE(driver.IsShowing("Options"));
  EXPECT_TRUE(driver.IsTextShowing("Diamond"));
  EXPECT_EQ(Heard(), "changed");
}

}  // namespace
}  // namespace yumblet
