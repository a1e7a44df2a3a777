#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace yumblet {

class BallHost;
class LaunchSpring;
class Node;
class Sprite;
class SpriteRenderer;

// The playing field of the prize machine. All its places and walls are drawn with the cabinet's picture.
namespace PrizeTable {

inline constexpr int kJackpotHole = 2;

// Adds the cabinet and all that the ball can touch, and returns the spring, which has the ball.
LaunchSpring& Build(Node& root, BallHost& host);

// The cabinet's places of that name, such as "hole", in the order in which they were drawn.
std::vector<Vec2> Places(std::string_view name);
// Adds a child that shows a picture, at one of the TableOrder values.
SpriteRenderer& AddPicture(Node& parent, std::string_view name, const Sprite& sprite, Vec2 at, int order);

}  // namespace PrizeTable
}  // namespace yumblet
