#pragma once

#include <cstdint>
#include <string_view>

#include "cloud/layout.h"
#include "game/core/settings.h"

namespace yumblet {

namespace Constants {

// The reference screen in pixels, and how far its edges lie from its centre in world units.
inline constexpr int SCREEN_WIDTH = 720;
inline constexpr int SCREEN_HEIGHT = 1280;
inline constexpr float SCREEN_HORIZONTAL_EDGE = 3.6f;
inline constexpr float SCREEN_VERTICAL_EDGE = 6.4f;

inline constexpr int MAX_MONSTERS_IN_HOME = 5;
inline constexpr int TOTAL_MONSTERS_IN_GARDEN = 6;
inline constexpr int TOTAL_STAGES_IN_GARDEN = 3;
inline constexpr int TOTAL_PRIZES_IN_PRIZE_MACHINE = 5;
inline constexpr int MAX_PRIZE_TOKEN = 15;
inline constexpr int MAX_GARDEN_LOGS = static_cast<int>(cloud::kGardenLogSize);

// The player levels at which things open.
inline constexpr int UNLOCK_STAGE_2_LVL = 10;
inline constexpr int UNLOCK_STAGE_3_LVL = 20;
inline constexpr int FREE_REWARDS_UNLOCK_LVL = 10;

// The wait between two feedings and what one video takes off it, in minutes.
inline constexpr float FEED_CD = 240;
inline constexpr int WATCH_AD_FEED_CD_REDUCE = 30;

// Videos for each server day.
inline constexpr int64_t WATCH_AD_REFILL_BALL_LIMIT = 5;
inline constexpr int64_t WATCH_AD_SPAWN_MONSTER_LIMIT = 3;
inline constexpr int64_t WATCH_AD_REDUCE_FEED_CD_LIMIT = 10;

// The catch attempts without fireflies that one video grants.
inline constexpr int WATCH_AD_REMOVE_FIREFLIES_COUNT = 3;

// Three free rewards every 8 hours, for players who have bought nothing for 7 days. Both times are in ticks.
inline constexpr int FREE_REWARDS_COUNT = 3;
inline constexpr int64_t FREE_REWARDS_CD = 288'000'000'000;
inline constexpr int64_t FREE_REWARDS_LAST_PURCHASE_REQUIREMENT = 6'048'000'000'000;

inline constexpr int CONNECT_FB_GET_GEMS = 50;
inline constexpr int NEIGHBORS_LIMIT = 50;
inline constexpr int LEADERBOARDS_COUNT = static_cast<int>(cloud::kLeaderboardSize);
inline constexpr std::string_view DEFAULT_PLAYER_NAME = "Rodozaz";

}  // namespace Constants

}  // namespace yumblet
