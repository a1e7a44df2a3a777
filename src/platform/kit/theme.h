#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

namespace yumblet::kit {

// Outlines and headings are plum, never black.
inline constexpr Color kPlum = Color::Hex(0x3b2a4d);
inline constexpr Color kInk = Color::Hex(0x5a4470);
inline constexpr Color kFadedInk = Color::Hex(0x9787a8);
inline constexpr Color kNight = Color::Hex(0x2b2140);
inline constexpr Color kCream = Color::Hex(0xfff3d9);
inline constexpr Color kRed = Color::Hex(0xec4560);
inline constexpr Color kYellow = Color::Hex(0xffc531);
inline constexpr Color kGreen = Color::Hex(0x4fb845);
inline constexpr Color kBlue = Color::Hex(0x2f97f0);
inline constexpr Color kPurple = Color::Hex(0xa673e0);

// The colours that buttons come in.
enum class Skin { Red, Blue, Green, Yellow, Purple, Gray };

// Places in a rectangle, for anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};

}  // namespace yumblet::kit
