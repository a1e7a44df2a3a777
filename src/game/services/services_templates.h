#pragma once

namespace yumblet {

// Registers the developer panel.
void RegisterServices();

}  // namespace yumblet
