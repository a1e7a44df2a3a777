#pragma once

#include <string>

#include "engine/geometry.h"

namespace yumblet {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

namespace Input {

// Whether the back key went down for this frame.
bool BackPressed();
// Whether a text field is waiting for what is typed.
bool IsTyping();

// The feed, for the desktop and for tests. All of it is queued, and delivered in order at the start of the next frame.
// Positions are in screen pixels from the bottom left corner. Moving or lifting a finger that is not down does nothing.
void FeedFingerDown(Vec2 position);
void FeedFingerMove(Vec2 position);
void FeedFingerUp(Vec2 position);
// Positive notches scroll towards the top.
void FeedWheel(Vec2 position, float notches);
void FeedBack();
void FeedText(std::string utf8);
void FeedKey(EditKey key);

// For the engine.
void Deliver();
// Drops what is queued and lifts the finger, without a tap, swipe or click.
void Interrupt();
void Reset();

}  // namespace Input

}  // namespace yumblet
