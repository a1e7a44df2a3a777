/*
 * Draws the sprites of chosen atlases on captioned sheets and takes a screenshot of each, for a
 * person to look over. A test collects names, and TakeSheet lays them out in a grid on a canvas as
 * large as the screen, so one unit is one pixel. The "ui" sprites are split by IsSliced between
 * the icons and the kit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/atlases.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "support/engine/engine_driver.h"

namespace yumblet {
namespace {

using Names = std::vector<std::string>;

constexpr float kSheetWidth = 1920;
constexpr float kMargin = 8;
constexpr float kCaptionHeight = 22;
// A nine-slice is shown this much wider than it was drawn, as far as its cell allows.
constexpr float kStretch = 2;

bool IsSliced(const std::string& name) { return Sprite(name)->borders.left > 0; }

Names SpritesOf(std::initializer_list<const char*> atlases) {
  Names names;
  for (const char* atlas : atlases) std::ranges::copy(Atlases::SpriteNames(atlas), std::back_inserter(names));
  return names;
}

void AddPicture(Node& node, const std::string& name, Vec2 room) {
  node.Add<Image>(name).SetNativeSize();
  // The outer max keeps a wide sprite from being narrowed here. In a room 304 wide, a sprite of
  // 200 grows to 304, while one of 400 stays as it is and is scaled by 0.76 below.
  if (IsSliced(name)) node.size.x = std::max(node.size.x, std::min(node.size.x * kStretch, room.x));
  // The limit of 1 means that small pictures are not enlarged.
  node.scale = Vec2(std::min({1.F, room.x / node.size.x, room.y / node.size.y}));
}

void AddCaption(Node& node, const std::string& name, float width) {
  node.size = {width, kCaptionHeight};
  Text& text = node.Add<Text>(name);
  text.fontSize = 16;
  text.minFontSize = 9;
  text.autoSize = true;
  text.color = Color::Hex(0x3b2a4d);
}

// Draws the sprites in rows, each above its name, and fails on one that cannot be drawn.
void TakeSheet(std::string_view title, const Names& names, Vec2 cell) {
  ASSERT_FALSE(names.empty());
  const auto columns = static_cast<size_t>(kSheetWidth / cell.x);
  // Rounds the rows up: cells 160 wide give 12 columns, and 25 names then need (25 + 11) / 12 = 3
  // rows.
  const Vec2 sheetSize = cell * Vec2(columns, (names.size() + columns - 1) / columns);
  const Vec2 room = cell - Vec2(0, kCaptionHeight) - 2 * kMargin;
  EngineDriver driver({.screen = sheetSize});
  Node::Create("Sheet", nullptr, [&](Node& sheet) {
    sheet.Add<Canvas>().referenceSize = sheetSize;
    sheet.Add<Image>().color = Color::Hex(0xb9d3e6);
    for (size_t i = 0; i < names.size(); ++i) {
      // Moves the origin from the top left corner to the sheet's middle and turns y upwards. With
      // those 3 rows of cells 160 by 170, the first center is (-880, 170).
      const Vec2 center = (cell * (Vec2(i % columns, i / columns) + 0.5F) - sheetSize / 2.F) * Vec2(1, -1);
      // In a cell 170 high, the picture's room reaches from 77 above the center to 55 below, and
      // the caption from there to 77 below.
      AddPicture(sheet.AddChild(names[i], center + Vec2(0, kCaptionHeight / 2)), names[i], room);
      AddCaption(sheet.AddChild("Caption", center - Vec2(0, room.y / 2)), names[i], room.x);
    }
  });
  driver.Step();
  driver.Screenshot(title);
}

TEST(ContactSheetGallery, Monsters) { TakeSheet("sheet_monsters", SpritesOf({"monsters", "guide"}), {160, 170}); }

TEST(ContactSheetGallery, Icons) {
  Names names = SpritesOf({"ui", "shop"});
  std::erase_if(names, IsSliced);
  TakeSheet("sheet_icons", names, {128, 140});
}

TEST(ContactSheetGallery, Kit) {
  Names names = SpritesOf({"ui"});
  std::erase_if(names, std::not_fn(IsSliced));
  TakeSheet("sheet_kit", names, {320, 170});
}

TEST(ContactSheetGallery, Garden) { TakeSheet("sheet_garden", SpritesOf({"garden"}), {192, 210}); }

TEST(ContactSheetGallery, OtherScenery) {
  TakeSheet("sheet_scenery", SpritesOf({"home", "prize", "boot", "how_to_play"}), {240, 260});
}

}  // namespace
}  // namespace yumblet
