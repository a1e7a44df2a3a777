#pragma once

#include <gtest/gtest.h>

#include "engine/screen.h"
#include "support/game/game_driver.h"

namespace yumblet {

// Takes a picture at each shape of screen. What is open must follow the resizing and keep that control within reach.
inline void ExhibitInAllShapes(GameDriver& game, const std::string& name, std::string_view control) {
  const std::pair<const char*, Vec2> shapes[] = {{"_narrow", {720, 1560}}, {"_wide", {960, 1280}}, {"", {720, 1280}}};
  for (const auto& [suffix, size] : shapes) {
    Screen::Resize(size);
    game.Run(0.6F);
    EXPECT_TRUE(game.CanTap(control)) << name << suffix;
    game.Screenshot(name + suffix);
  }
}

// Takes a picture on a small phone and on a desktop screen, then goes back to the usual shape.
inline void ExhibitSmallAndLarge(GameDriver& game, const std::string& name, std::string_view control) {
  const std::pair<const char*, Vec2> shapes[] = {{"_small", {360, 800}}, {"_desktop", {1920, 1080}}, {"", {720, 1280}}};
  for (const auto& [suffix, size] : shapes) {
    Screen::Resize(size);
    game.Run(0.6F);
    EXPECT_TRUE(game.CanTap(control)) << name << suffix;
    if (*suffix) game.Screenshot(name + suffix);
  }
}

}  // namespace yumblet
