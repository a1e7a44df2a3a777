#pragma once

namespace yumblet {

class Node;

// Adds all of the ravine that is only looked at: the sky, the backs of the stages, the waterfall and the plants.
void BuildScenery(Node& ravine);
void BuildMist(Node& root);

}  // namespace yumblet
