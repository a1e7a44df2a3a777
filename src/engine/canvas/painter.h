#pragma once

namespace yumblet {

class DrawList;

// Clears the list and fills it with the frame: the world as the main camera sees it, then the screen canvases.
void PaintFrame(DrawList& list);

}  // namespace yumblet
