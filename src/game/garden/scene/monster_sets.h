#pragma once

namespace yumblet {

// The own garden's two sets of monsters: the current one, and the next, which neighbours see a day ahead of the owner.
// Each call changes the player's state in memory and queues the change; the caller saves.
namespace MonsterSets {

// What a new current set is made of.
inline constexpr int kRandomSet = 0;
inline constexpr int kTutorialSet = 1;
inline constexpr int kSecondSet = 2;

// Up to a day after the last daily respawn the next set moves up; later than that, neighbours have seen it go by and a
// new one is made. Every set made, and every day that the garden stood empty, uses up a charge of the feather.
void Renew(int usePredefinedSet);
void RedrawNext();
// Gives one caught slot a new monster, and tells whether there was such a slot.
bool RefillOneSlot();

}  // namespace MonsterSets

}  // namespace yumblet
