#pragma once

namespace yumblet {

// Registers the garden's scene and its templates.
void RegisterGarden();

}  // namespace yumblet
