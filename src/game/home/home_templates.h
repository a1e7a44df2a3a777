#pragma once

namespace yumblet {

class Node;

// Registers the home's scene and its windows.
void RegisterHome();

// Fills the scene's root, as the own home or as the visited one.
void BuildHomeScene(Node& root);

}  // namespace yumblet
