#pragma once

namespace yumblet {

// Registers the shop, the level-up window, the offers and the temporary balance panels.
void RegisterEconomy();

}  // namespace yumblet
