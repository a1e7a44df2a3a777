#pragma once

namespace yumblet {

// Registers the prize machine's scene and its templates.
void RegisterPrizeMachine();

}  // namespace yumblet
