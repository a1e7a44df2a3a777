/*
 * Checks how a label reads its markup, measures, wraps, shrinks and pages its text. The tests set
 * fields on one Text component and ask it for sizes, page ends or plain text, or draw it into a
 * list and count the triangles. Two tests call ParseMarkup directly to see each symbol's character
 * and colour.
 */
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/render/draw_list.h"
#include "engine/screen.h"
#include "engine/text/markup.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

class TextTest : public testing::Test {
 protected:
  // The content stays in the label afterwards, and later checks such as Overflows and
  // ShownFontSize rely on that.
  Vec2 SizeOf(std::string content, float maxWidth = 1000) {
    label.text = std::move(content);
    return label.PreferredSize(maxWidth);
  }

  void Draw() {
    list.Clear(kBlack);
    label.Draw(list, {.transform = {.origin = Screen::size / 2.F}, .clip = Screen::safeArea}, node.LocalRect());
  }

  EngineDriver driver;
  Node& node = Node::Create("Label");
  Text& label = node.Add<Text>();
  DrawList list;
};

TEST_F(TextTest, HidesTheTagsItKnowsAndShowsAllOthers) {
  const std::pair<std::string, std::string> cases[] = {
      {"a <color=red>b</color> <color=\"orange\">c", "a b c"},
      {"<color=#10203040>a</color></color>b", "ab"},
      {"<sprite name=\"ads_icon\"> Watch", " Watch"},
      {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
      {Text::Literal("<color=red>Bob<lt></color>"), "<color=red>Bob<lt></color>"},
  };
  for (const auto& [written, read] : cases) {
    label.text = written;
    EXPECT_EQ(label.PlainText(), read);
  }
  // A tag that is cut off, has a bad colour or names an unknown sprite is shown exactly as
  // written.
  for (const char* malformed :
       {"<color=", "<color=>", "<color=\">", "<color=#12345g>", "<sprite name=\"none\">", "<>"}) {
    label.text = malformed;
    EXPECT_EQ(label.PlainText(), malformed);
  }
}

TEST_F(TextTest, ColourTagsNest) {
  // Closing the inner tag brings back the outer colour, and the last symbol has none of its own.
  // Eight digits end with the alpha, here 0.
  const auto symbols = ParseMarkup("<color=#ff0000>a<color=#00ff0000>b</color>c</color>d", true);
  ASSERT_EQ(symbols.size(), 4);
  EXPECT_EQ(symbols[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(symbols[1].color, (Color{0, 1, 0, 0}));
  EXPECT_EQ(symbols[2].color, symbols[0].color);
  EXPECT_FALSE(symbols[3].color);
}

TEST_F(TextTest, ReadsUtf8AndReplacesWhatIsNot) {
  std::u32string read;
  // Each byte that belongs to no valid character becomes one U+FFFD: two for the overlong form,
  // three for the surrogate, two for the star cut short at the end.
  for (const Symbol& symbol : ParseMarkup("é★😀\xc0\xaf.\xed\xa0\x80.\xe2\x98", true)) read += symbol.character;
  EXPECT_TRUE(read == U"é★😀\uFFFD\uFFFD.\uFFFD\uFFFD\uFFFD.\uFFFD\uFFFD");
}

TEST_F(TextTest, SurvivesAnyBytesInAnyRectangle) {
  const std::array<std::string, 10> pieces{"<color=", "red>", "</color>", "<sprite name=", "gold>", "\"",
                                           " ",       "\n",   "★",        "word"};
  // The fixed seed repeats the same 500 rounds on each run, so a failure can be reproduced.
  RandomSource random(7);
  for (int round = 0; round < 500; ++round) {
    label.text.clear();
    for (int count = random.Range(0, 20); count > 0; --count) {
      label.text += random.Value() < 0.7F ? random.Pick(pieces) : std::string(1, static_cast<char>(random.Next()));
    }
    node.size = Vec2(random.Range(-20, 200), random.Range(-20, 100));
    label.wrap = round % 2 == 0;
    label.autoSize = round % 3 == 0;
    label.page = random.Range(-1, 4);
    Draw();
    ASSERT_LE(label.PageEnd(1), label.PageEnd(2));
    // The last page must end at the last byte, whatever the text, so paging loses nothing.
    ASSERT_EQ(label.PageEnd(label.PageCount()), label.text.size());
  }
}

TEST_F(TextTest, WrapsBetweenWordsAndFitsTheSizeItAskedFor) {
  label.wrap = true;
  const Vec2 twoLines = SizeOf("catch the\nmonster");
  EXPECT_EQ(SizeOf("catch the monster", twoLines.x + 5), twoLines);
  node.size = twoLines;
  EXPECT_FALSE(label.Overflows());

  // A single word wider than the limit is broken inside, here into more than two lines.
  const Vec2 broken = SizeOf("Supercalifragilistic", 100);
  EXPECT_LE(broken.x, 100);
  EXPECT_GT(broken.y, twoLines.y);
}

TEST_F(TextTest, AutoSizeShrinksOnlyAsFarAsNeededAndAllowed) {
  label.fontSize = 40;
  label.minFontSize = 10;
  label.autoSize = true;
  label.wrap = true;
  const float width = SizeOf("Cactoos").x;
  // With half the width the size halves to 20. A tenth would need 4, but minFontSize stops it at
  // 10. With twice the room it stays at 40 and does not grow.
  for (const auto& [room, size] : {std::pair(2.F, 40.F), {0.5F, 20.F}, {0.1F, 10.F}}) {
    node.size = {width * room, 500};
    EXPECT_NEAR(label.ShownFontSize(), size, 0.3F);
  }
}

TEST_F(TextTest, ShowsOnePageAtATime) {
  node.size = {500, SizeOf("a\nb").y};
  label.text = "a\nb\nc\n<color=red>d</color>\ne";
  EXPECT_EQ(label.PageCount(), 3);
  EXPECT_EQ(label.text.substr(0, label.PageEnd(1)), "a\nb\n");
  EXPECT_EQ(label.text.substr(label.PageEnd(2)), "e");

  // Page 0 shows all five letters, and a page past the last shows the last. Each letter takes two
  // triangles, so six corners.
  for (const auto& [page, letters] : {std::pair(0, 5), {2, 2}, {3, 1}, {9, 1}}) {
    label.page = page;
    Draw();
    EXPECT_EQ(list.Batches().front().triangles.size(), letters * 6) << page;
  }
}

}  // namespace
}  // namespace yumblet
