#pragma once

namespace yumblet {

// Registers "mon_0" to "mon_24" and the emotes, for the garden and the home.
void RegisterMonsters();

}  // namespace yumblet
