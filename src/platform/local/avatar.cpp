/*
 * Paints a small creature into a bitmap of 128 by 128 pixels, choosing its colours and shapes from
 * the user id alone. The id's hash seeds one random source, which is passed from the backdrop
 * through the body to the face, so the same id gives the same picture. Adding, removing or moving
 * a draw changes what the later ones yield, and with it the avatars of existing players. The
 * shapes are ovals laid over one another from back to front, so the order of painting matters as
 * well.
 */
#include "platform/local/avatar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/random.h"
#include "platform/stable_hash.h"

namespace yumblet::platform {
namespace {

constexpr int kPixels = 128;
// The creature is drawn on a square of 100 units, y down.
constexpr float kScale = kPixels / 100.F;
constexpr float kOutline = 3;

constexpr uint32_t kPlum = 0x3b2a4d;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kBlush = 0xff7d9b;
constexpr std::array<uint32_t, 6> kBackdrops{0xd6f0ff, 0xfff0c8, 0xdcf7d2, 0xf0e0ff, 0xffe0e6, 0xcdf5ec};
constexpr std::array<uint32_t, 8> kSkins{0xf7707e, 0xffc533, 0x72d264, 0x55b0f7,
                                         0xb48aea, 0xff9d52, 0x4fd3c0, 0xff9cc9};

struct Oval {
  Oval Grown(float by) const { return {x, y, width + by, height + by}; }
  // Reflects about the middle line at 50: a centre at 35 goes to 65.
  Oval Mirrored() const { return {100 - x, y, width, height}; }

  // The centre and the two radii.
  float x;
  float y;
  float width;
  float height;
};

class Painter {
 public:
  // An oval with radii of 100 covers the whole square, since its corners are only about 71 from
  // the middle.
  explicit Painter(uint32_t backdrop) { Fill({50, 50, 100, 100}, backdrop); }

  void Fill(const Oval& oval, uint32_t color, float opacity = 1) {
    for (int row = First(oval.y - oval.height); row < Last(oval.y + oval.height); ++row) {
      for (int column = First(oval.x - oval.width); column < Last(oval.x + oval.width); ++column) {
        Blend(&bitmap.pixels[4 * (row * kPixels + column)], color, opacity * Coverage(oval, column, row));
      }
    }
  }

  void FillPair(const Oval& oval, uint32_t color, float opacity = 1) {
    for (const Oval& side : {oval, oval.Mirrored()}) Fill(side, color, opacity);
  }

  Bitmap bitmap{kPixels, kPixels, std::vector<uint8_t>(4 * kPixels * kPixels, 255)};

 private:
  // First and Last give a half-open range with room for the soft edge, cut off at the bitmap's
  // border. An oval from 36 to 42 units spans 46.08 to 53.76 pixels and gives 45 and 55, so rows
  // 45 to 54 are visited.
  static int First(float units) { return std::max(static_cast<int>(units * kScale) - 1, 0); }
  static int Last(float units) { return std::min(static_cast<int>(units * kScale) + 2, kPixels); }

  // How much of the pixel the oval covers, from the pixel's distance to its edge.
  static float Coverage(const Oval& oval, int column, int row) {
    const float across = ((column + 0.5F) / kScale - oval.x) / oval.width;
    const float down = ((row + 0.5F) / kScale - oval.y) / oval.height;
    // Exact for a circle and an estimate for other ovals. Both radii must be above zero.
    const float distance = (std::sqrt(across * across + down * down) - 1) * std::min(oval.width, oval.height);
    // Makes an edge one pixel wide: a pixel whose centre lies on the edge is half covered, and
    // half a pixel further in or out it is full or empty.
    return std::clamp(0.5F - distance * kScale, 0.F, 1.F);
  }

  static void Blend(uint8_t* pixel, uint32_t color, float amount) {
    for (int channel = 0; channel < 3; ++channel) {
      const float paint = (color >> (16 - 8 * channel)) & 0xff;
      // Moves the byte towards the paint: 100 with paint 200 and amount 0.25 becomes 125. The
      // amount lies between 0 and 1, so the byte cannot overflow. The fourth byte, the alpha,
      // stays 255.
      pixel[channel] += std::lround((paint - pixel[channel]) * amount);
    }
  }
};

void PaintBody(Painter& painter, RandomSource& random, uint32_t skin) {
  // The third shape is centred on 50, so its mirror image falls on itself and the creature has a
  // single ear in the middle.
  static constexpr std::array<Oval, 5> kEars{
      {{26, 33, 11, 11}, {34, 24, 7, 16}, {50, 24, 7, 10}, {15, 52, 9, 13}, {42, 27, 6, 8}}};
  const Oval ear = random.Pick(kEars);
  // Braces fix the order of the two draws from left to right; as arguments of a function call
  // their order would be open. The body reaches at least 106, so the lower border cuts it off.
  const Oval body{50, 68, random.Range(33.F, 39.F), random.Range(38.F, 42.F)};
  // Both outlines go down before any skin, so no dark line is left where an ear meets the body.
  painter.FillPair(ear.Grown(kOutline), kPlum);
  painter.Fill(body.Grown(kOutline), kPlum);
  painter.FillPair(ear, skin);
  painter.Fill(body, skin);
  painter.Fill({50, 106, 24, 20}, kWhite, 0.4F);
  painter.Fill({37, 39, 6, 3}, kWhite, 0.55F);
}

void PaintEye(Painter& painter, const Oval& eye) {
  painter.Fill(eye.Grown(1.5F), kPlum);
  painter.Fill(eye, kWhite);
  painter.Fill(eye.Grown(-0.35F * eye.width), kPlum);
  // The glint sits to the upper left in both eyes. That is why the second eye is painted from a
  // mirrored oval and not with FillPair.
  painter.Fill({eye.x - 0.25F * eye.width, eye.y - 0.3F * eye.height, 0.25F * eye.width, 0.25F * eye.width}, kWhite);
}

void PaintFace(Painter& painter, RandomSource& random, uint32_t skin) {
  // A smile is a dark oval whose top the skin covers again.
  const Oval mouth{50, 72, random.Range(6.F, 10.F), random.Range(6.F, 8.F)};
  const bool isOpen = random.Range(0, 2) == 0;
  painter.Fill(mouth, kPlum);
  if (isOpen) painter.Fill({50, mouth.y + 0.55F * mouth.height, 0.5F * mouth.width, 2}, kBlush);
  // For a closed mouth the skin lies 3.5 higher with the same height, which leaves a crescent 3.5
  // thick in the middle. For an open one it ends at 72, the mouth's centre, so the lower half and
  // the tongue stay visible.
  painter.Fill({50, isOpen ? 66.F : 68.5F, mouth.width + (isOpen ? 5 : 2), isOpen ? 6 : mouth.height}, skin);
  painter.FillPair({28, 70, 6, 4}, kBlush, 0.7F);

  if (random.Range(0, 5) == 0) return PaintEye(painter, {50, 53, 12, 12});
  // At the most 39 + 8 + 1.5 for the rim makes 48.5, so the two eyes never meet at 50.
  const Oval eye{random.Range(35.F, 39.F), 56, random.Range(6.F, 8.F), random.Range(8.F, 9.5F)};
  PaintEye(painter, eye);
  PaintEye(painter, eye.Mirrored());
}

}  // namespace

Bitmap DrawAvatar(std::string_view userId) {
  RandomSource random(StableHash(userId));
  Painter painter(random.Pick(kBackdrops));
  const uint32_t skin = random.Pick(kSkins);
  PaintBody(painter, random, skin);
  PaintFace(painter, random, skin);
  // A member of a local object is not moved by itself; without the move the pixels would be
  // copied.
  return std::move(painter.bitmap);
}

}  // namespace yumblet::platform
