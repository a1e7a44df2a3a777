#pragma once

namespace yumblet {

class Node;

// The arrows that show a beginner the way up to the finish line.
void BuildGuideArrow(Node& root);

}  // namespace yumblet
