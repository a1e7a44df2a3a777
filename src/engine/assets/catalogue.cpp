/*
 * Builds the tables of atlases and sprites from the manifest in each atlas folder. A folder's
 * pages are created first, so that each sprite entry can then share ownership of the page it lies
 * on. On the way, pixel positions become fractions of the page, pivots turn y up and shapes are
 * scaled to world units. A missing field throws out of Catalogue::Get.
 */
#include "engine/assets/catalogue.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/json.h"
#include "engine/assets/asset_folder.h"

namespace yumblet {
namespace {

// Takes two neighbours from a flat list; `first` is an index of numbers, not of pairs.
Vec2 PairAt(const Json& numbers, size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// A manifest speaks in its pictures' own coordinates, where y runs down from the top left corner.
SpriteShape ReadShape(const Json& entry, Vec2 pivot) {
  SpriteShape shape{.name = entry.at("name"), .radius = entry.at("radius").get<float>() / kUnitsPerWorldUnit};
  const Json& points = entry.at("points");
  for (size_t i = 0; i < points.size(); i += 2) {
    // With the pivot at (50, 80), the point (150, 30) becomes (100, -50), flips to (100, 50) and
    // ends as (1, 0.5).
    shape.points.push_back((PairAt(points, i) - pivot) * Vec2(1, -1) / kUnitsPerWorldUnit);
  }
  return shape;
}

SpriteData ReadSprite(const Json& entry, Vec2 pageSize) {
  const Vec2 corner = PairAt(entry.at("pixels"));
  const Vec2 size = PairAt(entry.at("size"));
  const Vec2 pivot = PairAt(entry.at("pivot"));
  const Json& slice = entry.at("slice");
  // The last two numbers of `pixels` are an extent, not a corner: 100, 200, 50, 40 on a page of
  // 1000 by 1000 spans 0.1 to 0.15 across and 0.2 to 0.24 down. A pivot 30 down in a height of 120
  // becomes 0.75.
  SpriteData sprite{.uv = {corner / pageSize, (corner + PairAt(entry.at("pixels"), 2)) / pageSize},
                    .size = size,
                    .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
                    .borders = {slice.at(0), slice.at(1), slice.at(2), slice.at(3)}};
  for (const Json& shape : entry.at("shapes")) sprite.shapes.push_back(ReadShape(shape, pivot));
  return sprite;
}

void ReadAtlas(const std::filesystem::path& folder, Catalogue& catalogue) {
  const Json manifest = Json::parse(ReadFile(folder / "manifest.json").value_or(""));
  const Json& pageSizes = manifest.at("pages");
  Catalogue::Atlas& atlas = catalogue.atlases[folder.filename()];
  for (size_t page = 0; page < pageSizes.size(); ++page) {
    atlas.pages.push_back(std::make_shared<AtlasPage>(folder / (std::to_string(page) + ".png")));
  }
  for (const auto& [name, entry] : manifest.at("sprites").items()) {
    const size_t page = entry.at("page");
    SpriteData sprite = ReadSprite(entry, PairAt(pageSizes.at(page)));
    sprite.name = name;
    sprite.texture = atlas.pages.at(page);
    // Sprite names share one table across atlases, so a name met again replaces the earlier
    // sprite.
    catalogue.sprites[name] = std::make_shared<const SpriteData>(std::move(sprite));
    atlas.spriteNames.push_back(name);
  }
}

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  for (const auto& folder : std::filesystem::directory_iterator(AssetFolder() / "atlases"))
    ReadAtlas(folder, catalogue);
  return catalogue;
}

}  // namespace

const Catalogue& Catalogue::Get() {
  static const Catalogue catalogue = ReadCatalogue();
  return catalogue;
}

}  // namespace yumblet
