#pragma once

#include "engine/assets/sprite.h"

namespace yumblet {

class UpgradesController;

// How the machines in the garden move: the states of a machine's animator, each a pose of the machine at a time.
namespace MachineMotion {

// The picture of the moving part of that machine.
Sprite PartOf(int machineIdx);
// Gives the machine's animator its idle states and its changes of look.
void AddStates(UpgradesController& machine);

}  // namespace MachineMotion

}  // namespace yumblet
