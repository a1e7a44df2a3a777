#pragma once

namespace yumblet {

class Core;
class Node;

// A scene's own canvases lie below both of the hub's.
inline constexpr int kOverlayCanvasOrder = 100;
inline constexpr int kTopLayerCanvasOrder = 200;

// Each makes a new root, and points the hub's references at its parts.
Node& BuildOverlayCanvas(Core& core);
Node& BuildTopLayerCanvas(Core& core);

}  // namespace yumblet
