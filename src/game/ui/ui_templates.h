#pragma once

namespace yumblet {

// Registers the dialogs and the settings, name, code, consent and rating windows.
void RegisterUi();

}  // namespace yumblet
