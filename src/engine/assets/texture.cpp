/*
 * Picks half detail only when both sides fit: 540 by 960 does, 540 by 961 does not.
 */
#include "engine/assets/texture.h"

#include <glm/vector_relational.hpp>

namespace yumblet {
namespace {

constexpr Vec2 kArtScreen{1080, 1920};

}  // namespace

Detail DetailFor(Vec2 screenPixels) {
  return glm::all(glm::lessThanEqual(screenPixels, kArtScreen / 2.F)) ? Detail::Half : Detail::Full;
}

}  // namespace yumblet
