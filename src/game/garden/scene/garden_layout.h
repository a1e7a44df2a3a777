#pragma once

namespace yumblet {

class GardenSceneController;
class Node;

void BuildGardenScene(Node& root);
// The interface of both the own and a visited garden. The controller hides what does not apply.
void BuildGardenHud(Node& root, GardenSceneController& garden);
// The magic feather's dust, which falls through the view of the camera that is its parent.
void BuildPowderParticle(Node& root);

}  // namespace yumblet
