#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/geometry.h"

namespace yumblet {

// Canvas units in one world unit.
inline constexpr float kUnitsPerWorldUnit = 100;

// Geometry that was drawn with a picture, in world units from its pivot, y up. A circle is one point and a radius.
struct SpriteShape {
  std::string name;
  std::vector<Vec2> points;
  float radius = 0;
};

// The edges of a nine-slice that do not stretch, in canvas units.
struct SpriteBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct SpriteData {
  std::string name;
  std::shared_ptr<Texture> texture;
  // Where the picture lies in the texture, from 0 to 1; `min` is its top left corner.
  Rect uv;
  // In canvas units.
  Vec2 size{0};
  // As fractions of the size, from the bottom left corner.
  Vec2 pivot{0.5F};
  SpriteBorders borders;
  std::vector<SpriteShape> shapes;
};

// A cheap handle on a picture. An empty one draws nothing.
class Sprite {
 public:
  Sprite() = default;
  // The sprite of that name, from whichever atlas. An unknown name logs an error and gives an empty sprite.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  // A picture made at run time, one canvas unit to the pixel.
  explicit Sprite(Bitmap bitmap);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  // An empty sprite has a size of zero and no texture.
  const SpriteData* operator->() const;
  bool operator==(const Sprite&) const = default;

  std::vector<SpriteShape> Shapes(std::string_view shapeName) const;
  // The first point of the first shape of that name. Throws when there is none.
  Vec2 Point(std::string_view shapeName) const;

 private:
  std::shared_ptr<const SpriteData> data_;
};

}  // namespace yumblet
