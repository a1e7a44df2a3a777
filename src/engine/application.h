#pragma once

#include "base/event.h"

// The life of the program, as the game sees it.
namespace yumblet::Application {

// True on going to the background, false on coming back. No frame runs in between.
inline Event<bool> OnPause;
// Raised once, before everything is destroyed.
inline Event<> OnQuit;

// Ends the program after this frame.
void Quit();
bool IsQuitRequested();
bool IsPaused();

}  // namespace yumblet::Application
