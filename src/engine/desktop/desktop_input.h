#pragma once

union SDL_Event;

namespace yumblet {

class DesktopWindow;

// Passes the mouse and the keyboard on as the phone's finger, back key and typing. Other events are ignored.
void FeedDesktopInput(const SDL_Event& event, const DesktopWindow& window);

// Lets the desktop compose text only while a field is waiting for it.
void SyncTextInput();

}  // namespace yumblet
