#pragma once

#include <array>
#include <optional>

#include "game/core/constants.h"
#include "game/economy/currency_data.h"

namespace yumblet {

// What one feeding has brought, by home slot.
using ItemsProduced = std::array<std::optional<CurrencyData>, Constants::MAX_MONSTERS_IN_HOME>;

}  // namespace yumblet
