/*
 * Resolves a handle to shared, immutable SpriteData, found in the catalogue by name or built here
 * around a bitmap. The sprite's data is read through the arrow operator, which gives an empty
 * handle a default record, so callers need no null check.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/assets/catalogue.h"

namespace yumblet {
namespace {

// There is no file to read these pixels from again, so they are kept.
class BitmapTexture final : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  Bitmap Pixels(Detail /*detail*/) override { return bitmap_; }

 private:
  Bitmap bitmap_;
};

}  // namespace

Sprite::Sprite(std::string_view name) {
  const auto& sprites = Catalogue::Get().sprites;
  if (const auto found = sprites.find(name); found != sprites.end()) {
    data_ = found->second;
  } else {
    Log::Error("There is no sprite named \"{}\"", name);
  }
}

Sprite::Sprite(Bitmap bitmap) {
  // Measured before the bitmap is moved into its texture below.
  const Vec2 size(bitmap.width, bitmap.height);
  data_ = std::make_shared<const SpriteData>(SpriteData{
      .texture = std::make_shared<BitmapTexture>(std::move(bitmap)), .uv = {Vec2(0), Vec2(1)}, .size = size});
}

// Logs nothing for an unknown name, unlike the constructor.
bool Sprite::Exists(std::string_view name) { return Catalogue::Get().sprites.contains(name); }

const SpriteData* Sprite::operator->() const {
  static const SpriteData kEmpty;
  return data_ ? data_.get() : &kEmpty;
}

std::vector<SpriteShape> Sprite::Shapes(std::string_view shapeName) const {
  std::vector<SpriteShape> found;
  // Keeps the order of the sprite's own list, on which Point relies for its first match.
  std::ranges::copy_if((*this)->shapes, std::back_inserter(found),
                       [shapeName](const SpriteShape& shape) { return shape.name == shapeName; });
  return found;
}

Vec2 Sprite::Point(std::string_view shapeName) const {
  const std::vector<SpriteShape> found = Shapes(shapeName);
  if (found.empty()) throw std::out_of_range(fmt::format("The sprite \"{}\" has no \"{}\"", (*this)->name, shapeName));
  // A shape without points throws std::out_of_range here too.
  return found.front().points.at(0);
}

}  // namespace yumblet
