/*
 * Walks over the whole saved player state in one list of calls, so code that needs all the fields
 * passes a visitor instead of naming them. The key is also the last step of a cloud path:
 * SaveManager::keysPath builds its map from the visited keys and nodes, and GetFirebaseSavePath
 * joins node, user id and key. The queue's whole-state pass uses the same list. A visitor must
 * accept both three and four arguments, for instance through a trailing parameter pack.
 */
#pragma once

#include "game/player/cloud_node.h"
#include "game/player/player_data.h"
#include "game/player/value_range.h"

namespace yumblet {

// Marks a list whose entries are item texts.
struct ItemTexts {};

// The one list of what is saved, which serves the file, the cloud's paths and the read from the cloud. Calls
// `visit(key, field, node)` for every field, with a fourth argument where not every value of its type is valid.
template <class Visit>
void VisitFields(PlayerData& data, Visit&& visit) {
  using enum CloudNode;
  const ValueRange count = ValueRange::Count();
  const ValueRange ticks = ValueRange::Ticks();
  const ValueRange slot = ValueRange::MonsterSlot();

  // clang-format off
  visit("gold",                     data.gold,                     Private,    count);
  visit("diamonds",                 data.diamonds,                 Private,    count);
  visit("prizeTokens",              data.prizeTokens,              Private,    count);
  visit("catchTokens",              data.catchTokens,              Private,    count);
  visit("helpTokens",               data.helpTokens,               Private,    count);
  visit("superClaws",               data.superClaws,               Private,    count);
  visit("ultraClaws",               data.ultraClaws,               Private,    count);
  visit("masterClaws",              data.masterClaws,              Private,    count);
  visit("playerLevel",              data.playerLevel,              Players,    ValueRange::PlayerLevel());
  visit("experience",               data.experience,               Private,    count);
  visit("totalExp",                 data.totalExp,                 Players,    count);
  // Saved as a whole list, so AddToSaveQueueShard starts from the saved state's list and replaces
  // one entry, rather than sending what memory holds.
  visit("shards",                   data.shards,                   Private,    count);
  visit("activePowder",             data.activePowder,             PublicRead, ValueRange::Powder());
  visit("activePowderCount",        data.activePowderCount,        PublicRead, count);
  // The cloud form is an object and not an array: index 3 becomes the child "m3", which lets one
  // monster be saved without the others.
  visit("monsters",                 data.monsters,                 PublicRead);
  visit("monstersInHome",           data.monstersInHome,           PublicRead, slot);
  visit("monstersInGarden",         data.monstersInGarden,         PublicRead, slot);
  visit("monstersInGardenNext",     data.monstersInGardenNext,     PublicRead, slot);
  visit("monstersInGardenIds",      data.monstersInGardenIds,      PublicRead);
  visit("monstersInGardenNextIds",  data.monstersInGardenNextIds,  PublicRead);
  visit("prizeMachineCounter",      data.prizeMachineCounter,      Private,    ValueRange::PrizeMachineStep());
  visit("prizeMachinePrizes",       data.prizeMachinePrizes,       Private,    ItemTexts());
  visit("prizeMachinePrizesId",     data.prizeMachinePrizesId,     Private);
  // Once this list is queued, SendQueue queues it again just before sending, so levels that change
  // in between still go out.
  visit("machinesLevel",            data.machinesLevel,            PublicRead, ValueRange::MachineLevel());
  visit("cooldowns",                data.cooldowns,                PublicRead);
  // Carries no range. The save queue reads a version that is no valid time as time zero, and a
  // linked player's version includes a large offset.
  visit("dataVersion",              data.dataVersion,              Players);
  visit("playerName",               data.playerName,               Players);
  // keysPath drops this key, so AddToSaveQueue throws for it; the whole-state pass writes it by a
  // path of its own.
  visit("fbId",                     data.fbId,                     Players);
  visit("neighbours",               data.neighbours,               Private);
  // Recomputed from the size of the neighbours map whenever a neighbour is queued, so the two must
  // be saved together.
  visit("neighborsCount",           data.neighborsCount,           PublicRead, count);
  visit("alienMons",                data.alienMons,                Private,    count);
  visit("refillBatteriesLimit",     data.refillBatteriesLimit,     Private,    ticks);
  visit("spawnMonsterLimit",        data.spawnMonsterLimit,        Private,    ticks);
  visit("reduceFeedCdLimit",        data.reduceFeedCdLimit,        Private,    ticks);
  visit("totalPurchases",           data.totalPurchases,           Private,    count);
  visit("lastPurchaseDate",         data.lastPurchaseDate,         Private,    ticks);
  visit("gotFreeClaws",             data.gotFreeClaws,             Private);
  visit("freeRewardsIdx",           data.freeRewardsIdx,           Private,    count);
  visit("freeRewardsLastGenerated", data.freeRewardsLastGenerated, Private,    ticks);
  visit("freeRewardsList",          data.freeRewardsList,          Private,    ItemTexts());
  // Rises when a save's date differs from that of the previous version, so two saves on one date
  // count once.
  visit("daysLogin",                data.daysLogin,                Private,    count);
  // clang-format on
}

}  // namespace yumblet
