#pragma once

namespace yumblet {

class Node;
class ParticleSystem;

// Registers "claw_normal", "claw_super", "claw_ultra", "claw_master" and "tutorial_guide_arrow".
void RegisterClaws();

// The garden's `warningSign`, `gotSpiritPS` and `zoomPS`. The last goes on the camera's node.
Node& BuildWarningSign(Node& parent);
ParticleSystem& BuildSpiritSparkles(Node& parent);
ParticleSystem& BuildZoomStreaks(Node& camera);

}  // namespace yumblet
