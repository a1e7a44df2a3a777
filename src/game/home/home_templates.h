#pragma once

namespace yumblet {

// Registers the home's scene and its templates.
void RegisterHome();

}  // namespace yumblet
