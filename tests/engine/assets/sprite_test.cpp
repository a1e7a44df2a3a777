/*
 * Checks sprites against the packed pages that they are cut from: their geometry, their places on
 * the page, and the pixels around their edges. PixelsOf turns a sprite's place into pixels of a
 * given page, and PixelAt reads them, so the same checks work on the full page and on its
 * half-size copy.
 */
#include "engine/assets/sprite.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/assets/asset_folder.h"
#include "engine/assets/atlases.h"
#include "support/base/log_spy.h"
#include "support/base/temp_folder.h"

namespace yumblet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<uint8_t> PixelAt(const Bitmap& page, Vec2 at) {
  // Pixels lie row by row, four bytes each with alpha last.
  const auto first = page.pixels.begin() + 4 * (static_cast<int>(at.y) * page.width + static_cast<int>(at.x));
  return {first, first + 4};
}

Rect PixelsOf(const Sprite& sprite, const Bitmap& page) {
  const Vec2 size(page.width, page.height);
  // Rounding removes the small errors that come from storing places as fractions of the page.
  return {glm::round(sprite->uv.min * size), glm::round(sprite->uv.max * size)};
}

TEST(Sprite, CarriesItsPicturesGeometryWithYUp) {
  const Sprite alien("alien_idle");
  EXPECT_EQ(alien->size, Vec2(220, 210));
  // The pivot is a fraction of the height, here 100 of 210 pixels. The points below are measured
  // in world units, so the beam has a negative y.
  EXPECT_FLOAT_EQ(alien->pivot.y, 100.F / 210);
  EXPECT_NEAR(alien.Point("eye").y, 0.32, 1e-5);
  EXPECT_NEAR(alien.Point("beam").y, -0.86, 1e-5);
  EXPECT_THROW(alien.Point("tail"), std::out_of_range);

  const SpriteBorders borders = Sprite("panel")->borders;
  EXPECT_GT(borders.bottom, borders.top);
  const Sprite ball("prize_ball");
  EXPECT_NEAR(ball.Shapes("collider").at(0).radius, ball->size.x / 2 / kUnitsPerWorldUnit, 0.04);
}

TEST(Sprite, UnknownNamesLogErrors) {
  LogSpy log;
  const Sprite missing("no_such_sprite");
  EXPECT_FALSE(missing);
  // A missing sprite can still be read, and has no size.
  EXPECT_EQ(missing->size, Vec2(0));
  EXPECT_FALSE(Sprite::Exists("no_such_sprite"));
  EXPECT_TRUE(Atlases::Preload("no_such_atlas").IsDone());
  // Exactly two errors are expected, so asking Exists must not log one.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no_such_sprite"), HasSubstr("no_such_atlas")));
}

TEST(Atlases, NoTwoSpritesOverlap) {
  for (const auto& folder : std::filesystem::directory_iterator(AssetFolder() / "atlases")) {
    std::vector<Sprite> seen;
    for (const std::string& name : Atlases::SpriteNames(folder.path().filename().string())) {
      const Sprite sprite(name);
      // A place that equals its own intersection with the unit square lies wholly on the page.
      EXPECT_EQ(sprite->uv.Intersection({Vec2(0), Vec2(1)}), sprite->uv) << sprite->name;
      // Comparing with the earlier sprites covers each pair once. Equal places on different
      // textures do not count as an overlap.
      for (const Sprite& other : seen) {
        EXPECT_FALSE(other->texture == sprite->texture && other->uv.Overlaps(sprite->uv)) << sprite->name;
      }
      seen.push_back(sprite);
    }
  }
}

TEST(Atlases, APreloadedPageAndItsHalfSizeCopyHaveTheirEdgesRepeatedAndNoDarkFringe) {
  Atlases::SetPreloading(true);
  const AnyTask preload = Atlases::Preload("ui");
  preload.Wait();
  ASSERT_TRUE(preload.Succeeded());
  Texture& texture = *Sprite("white")->texture;
  const Bitmap full = texture.Pixels(Detail::Full);
  const Bitmap half = texture.Pixels(Detail::Half);
  EXPECT_EQ(Vec2(half.width, half.height) * 2.F, Vec2(full.width, full.height));

  for (const Bitmap* page : {&full, &half}) {
    const Rect white = PixelsOf("white", *page);
    // The maximum lies just past the last pixel, hence the step back by 1.
    for (const Vec2 inside : {white.min, white.max - 1.F}) {
      EXPECT_THAT(PixelAt(*page, inside), ElementsAre(255, 255, 255, 255));
    }
    const Rect circle = PixelsOf("circle", *page);
    // Walks diagonally inwards and stops at the last transparent pixel before the circle. That
    // pixel must be white although it is invisible, since smooth scaling mixes its color into the
    // edge.
    Vec2 at = circle.min;
    while (PixelAt(*page, at + 1.F)[3] == 0) at += 1.F;
    EXPECT_THAT(PixelAt(*page, at), ElementsAre(255, 255, 255, 0)) << page->width;
  }
  const Rect white = PixelsOf("white", full);
  for (const Vec2 outside : {white.min - 1.F, white.max}) {
    EXPECT_THAT(PixelAt(full, outside), ElementsAre(255, 255, 255, 255));
  }
}

TEST(Bitmap, SurvivesAFileAndThrowsWithoutOne) {
  const TempFolder folder;
  // The second pixel is fully transparent, yet its color has to survive saving and loading.
  const Bitmap bitmap{1, 2, {1, 2, 3, 4, 250, 251, 252, 0}};
  bitmap.Save(folder.Path() / "a.png");
  const Sprite sprite(Bitmap::Load(folder.Path() / "a.png"));
  EXPECT_EQ(sprite->size, Vec2(1, 2));
  EXPECT_EQ(sprite->texture->Pixels(Detail::Half).pixels, bitmap.pixels);
  EXPECT_THROW(Bitmap::Load(folder.Path() / "b.png"), std::runtime_error);
  EXPECT_THROW(bitmap.Save(folder.Path() / "no" / "a.png"), std::runtime_error);
}

}  // namespace
}  // namespace yumblet
