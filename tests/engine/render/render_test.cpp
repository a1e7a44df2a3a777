/*
 * Draws quads and text into a DrawList, renders the list offscreen and compares single pixels with
 * the colours they should have. The fixture gives each test a 200 by 200 screen and an empty list,
 * to be filled and then either counted by batches or captured. Further tests follow which copy of
 * a texture a screen size calls for, and which viewport a window gets.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/screen.h"
#include "engine/text/text.h"
#include "support/engine/engine_driver.h"
#include "support/engine/offscreen.h"

namespace yumblet {
namespace {

using testing::ElementsAre;

Sprite Solid(uint8_t red, uint8_t green, uint8_t blue) { return Sprite(Bitmap{1, 1, {red, green, blue, 255}}); }

// The bitmap's first row is the top one, while y counts upward: in a picture 200 high, y = 35
// reads row 164. x must stay below the width, since at() checks only the whole index.
std::array<int, 3> PixelAt(const Bitmap& bitmap, int x, int y) {
  const uint8_t* const pixel = &bitmap.pixels.at((static_cast<size_t>(bitmap.height - 1 - y) * bitmap.width + x) * 4);
  return {pixel[0], pixel[1], pixel[2]};
}

auto IsColor(int red, int green, int blue) {
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
  return ElementsAre(near(red), near(green), near(blue));
}

class RenderTest : public testing::Test {
 protected:
  void Add(const Sprite& sprite, const Rect& rect, const Brush& with) {
    list.AddQuad(with, sprite->texture, rect, sprite->uv);
  }
  void Add(const Sprite& sprite, const Rect& rect) { Add(sprite, rect, brush); }

  // Members are built in this order, so the driver has its screen before brush reads
  // Screen::safeArea.
  EngineDriver driver{{.screen = {200, 200}}};
  const Brush brush{.clip = Screen::safeArea};
  const Sprite red = Solid(255, 0, 0);
  const Sprite blue = Solid(0, 0, 255);
  DrawList list;
};

TEST_F(RenderTest, RowsShareTheirDrawCallsAndOverlapsKeepTheirOrder) {
  // Rows are 16 apart and at most 14 high, so they never touch and can share three calls: wide
  // reds, blues, small reds.
  for (int row = 0; row < 12; ++row) {
    const Vec2 center(100, 8 + row * 16);
    Add(red, Rect::Around(center, {200, 14}));
    Add(blue, Rect::Around(center, {100, 10}));
    Add(red, Rect::Around(center, {10, 10}));
  }
  // This one lies outside the clip and must add no shape, or the blue batch would hold 13.
  Add(blue, Rect::Around({500, 100}, {10, 10}));
  ASSERT_EQ(list.DrawCallCount(), 3);
  for (const Batch& batch : list.Batches()) EXPECT_EQ(batch.shapes.size(), 12);

  Add(blue, Screen::safeArea);
  EXPECT_EQ(list.DrawCallCount(), 4);
}

TEST_F(RenderTest, PutsTheRightPixelsOnTheScreen) {
  list.Clear(kWhite);
  Add(Sprite(Bitmap{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}), {{0, 0}, {20, 40}});
  Add(red, {{20, 0}, {40, 40}}, {.tint = kWhite.WithAlpha(0.5F), .clip = brush.clip});
  Add(red, {{40, 0}, {60, 40}}, {.clip = brush.clip, .isGrey = true});
  // The turned square covers both x = 89 and x = 90 at height 39, so only the clip's edge at 90
  // tells them apart.
  Add(blue, Rect::Around({0, 0}, {90, 90}),
      {.transform = Transform::From({80, 20}, 30, Vec2(1)), .clip = {{70, 0}, {90, 40}}});
  // At x = 120 the white texel meets the clear black one. Mixed evenly without regard to alpha,
  // they would give a half opaque grey, about 191 over white, instead of 255.
  Add(Sprite(Bitmap{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}), {{100, 0}, {140, 40}});
  Add(blue, {{150, 0}, {190, 40}});
  list.AddShine(brush, blue, {{150, 0}, {190, 40}}, 0.5F);

  Text& letter = Node::Create("Letter").Add<Text>("<color=#00ff00>l</color>");
  letter.font = Font::Heading;
  letter.fontSize = 120;
  letter.outlineWidth = 20;
  letter.outlineColor = Color::Hex(0xff00ff);
  letter.Draw(list, brush, Rect::Around({100, 130}, {0, 0}));

  const Bitmap screen = Offscreen().Capture(list);
  EXPECT_THAT(PixelAt(screen, 10, 35), IsColor(255, 0, 0)) << "the top of a picture";
  EXPECT_THAT(PixelAt(screen, 10, 5), IsColor(0, 0, 255)) << "its bottom";
  EXPECT_THAT(PixelAt(screen, 30, 20), IsColor(255, 128, 128)) << "half faded";
  EXPECT_THAT(PixelAt(screen, 50, 20), IsColor(77, 77, 77)) << "grey";
  EXPECT_THAT(PixelAt(screen, 89, 39), IsColor(0, 0, 255)) << "inside a clip";
  EXPECT_THAT(PixelAt(screen, 90, 39), IsColor(255, 255, 255)) << "outside it";
  EXPECT_THAT(PixelAt(screen, 120, 20), IsColor(255, 255, 255)) << "no dark fringe";
  EXPECT_THAT(PixelAt(screen, 170, 20), IsColor(165, 165, 255)) << "a shine";
  EXPECT_THAT(PixelAt(screen, 189, 1), IsColor(0, 0, 255)) << "beside it";
  EXPECT_THAT(PixelAt(screen, 100, 130), IsColor(0, 255, 0)) << "a letter";
  EXPECT_THAT(PixelAt(screen, 118, 130), IsColor(255, 0, 255)) << "its outline";
  EXPECT_THAT(PixelAt(screen, 133, 130), IsColor(255, 255, 255)) << "beyond its outline";
}

// Red at half detail, blue at full, as a page and its half-size copy would differ.
class TwoCopies final : public Texture {
 public:
  Bitmap Pixels(Detail detail) override {
    asked.push_back(detail);
    return detail == Detail::Half ? Bitmap{1, 1, {255, 0, 0, 255}} : Bitmap{2, 2, std::vector<uint8_t>(16, 255)};
  }
  bool HasHalfCopy() const override { return true; }

  std::vector<Detail> asked;
};

TEST_F(RenderTest, DrawsFromTheHalfSizeCopyOnlyWhileTheScreenIsSmall) {
  const auto page = std::make_shared<TwoCopies>();
  Offscreen offscreen;
  const auto capture = [&](Vec2 screen) {
    Screen::Resize(screen);
    list.Clear(kBlack);
    list.AddQuad({.clip = Screen::safeArea}, page, {{0, 0}, {20, 20}}, {Vec2(0), Vec2(1)});
    list.AddQuad({.clip = Screen::safeArea}, blue->texture, {{20, 0}, {40, 20}}, blue->uv);
    return PixelAt(offscreen.Capture(list), 10, 10);
  };

  // 540 by 960, half of 1080 by 1920, still gets the half copy, and one more in width does not.
  // Repeated sizes load nothing, but a return to a small screen asks for the half copy again.
  EXPECT_THAT(capture({540, 960}), IsColor(255, 0, 0));
  EXPECT_THAT(capture({540, 960}), IsColor(255, 0, 0));
  EXPECT_THAT(capture({1080, 1920}), IsColor(255, 255, 255));
  EXPECT_THAT(capture({541, 960}), IsColor(255, 255, 255));
  EXPECT_THAT(capture({200, 200}), IsColor(255, 0, 0));
  EXPECT_THAT(page->asked, ElementsAre(Detail::Half, Detail::Full, Detail::Half));
}

TEST(Letterbox, KeepsThePhonesShape) {
  EXPECT_EQ(LetterboxedViewport({720, 1280}), (Rect{{0, 0}, {720, 1280}}));
  // A height of 1080 allows a width of 810, 3 to 4, which starts at (1920 - 810) / 2 = 555. Below,
  // a width of 301 allows a height of about 702, 3 to 7.
  EXPECT_EQ(LetterboxedViewport({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(LetterboxedViewport({301, 1000}), (Rect{{0, 149}, {301, 851}}));
}

}  // namespace
}  // namespace yumblet
