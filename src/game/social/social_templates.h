#pragma once

namespace yumblet {

// Registers the windows of the social features.
void RegisterSocial();

}  // namespace yumblet
