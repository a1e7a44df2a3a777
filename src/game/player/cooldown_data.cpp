/*
 * Encodes a cooldown for the cloud as start ticks and duration.
 */
#include "game/player/cooldown_data.h"

#include <nlohmann/json.hpp>

namespace yumblet {

Json CooldownData::ToDictionaryForFirebase() const { return {{"startDate", startDate.ticks}, {"duration", duration}}; }

}  // namespace yumblet
