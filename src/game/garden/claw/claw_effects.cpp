/*
 * Builds claw-related visuals: rising guide arrows, a throbbing warning sign and two particle
 * systems. Each function hangs its nodes under the one it is given. Arrows and sign move by
 * Animator states that compute position, scale or alpha straight from the time, so no progress is
 * stored between frames.
 */
#include "game/garden/claw/claw_effects.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "game/garden/claw/claw_templates.h"
#include "game/garden/ravine/layers.h"
#include "game/garden/ravine/props.h"
#include "game/garden/ravine/ravine.h"
#include "game/ui/widgets/auto_self_destroy.h"

namespace yumblet {

void BuildGuideArrow(Node& root) {
  constexpr int kArrows = 5;
  constexpr float kLength = 7.5F;
  // The root sits one run below the finish line, so an arrow at the end of its way reaches the
  // line.
  root.position.y = Ravine::kFinishLineHeight - kLength;
  root.Add<AutoSelfDestroy>(3.F);
  for (int i = 0; i < kArrows; ++i) {
    SpriteRenderer& arrow = AddPicture(root, "move_demo_arrow", Vec2(0), Depth::kFinishLine);
    Node& node = arrow.GetNode();
    node.rotation = 90;
    node.scale = Vec2(0.7F);
    auto& animator = node.Add<Animator>();
    // The steering lesson sets Time::scale to 0, which would freeze arrows on scaled time.
    animator.timeBase = TimeBase::Unscaled;
    animator.AddState("rise", {[&arrow, &node, i](float t) {
                        // One run takes 4 seconds, and the arrows start a fifth of it apart. At t
                        // = 1 the last has 0.25 + 0.8 = 1.05, which wraps to 0.05, so it is 0.375
                        // above the root.
                        const float way = std::fmod(t / 4 + static_cast<float>(i) / kArrows, 1.F);
                        node.position.y = way * kLength;
                        arrow.color.a = std::min(2.5F * Wave(way, 0.5F), 1.F);
                      }});
  }
}

Node& BuildWarningSign(Node& parent) {
  Node& sign = parent.AddChild("Warning Sign");
  Node& icon = AddPicture(sign, "icon_warning", Vec2(0), Depth::kSigns).GetNode();
  sign.Add<Animator>().AddState("throb", {[&icon](float t) { icon.scale = Vec2(0.95F + 0.12F * Wave(t, 4)); }});
  return sign;
}

ParticleSystem& BuildSpiritSparkles(Node& parent) {
  const ParticleSettings sparkles{.sprite = "spark",
                                  .colors = {Color::Hex(0x9dffdc), kWhite},
                                  .burst = 10,
                                  .rate = 24,
                                  .startRadius = 0.7F,
                                  .lifetime = {0.5F, 0.9F},
                                  .speed = {0.4F, 1.2F},
                                  .size = {0.18F, 0.36F},
                                  .endSize = 0.3F,
                                  .staysBehind = true};
  return AddParticles(parent, "Spirit Sparkles", sparkles, Depth::kEffects);
}

ParticleSystem& BuildZoomStreaks(Node& camera) {
  // At 70 a second, each living 0.35 seconds, about 25 streaks show at once.
  const ParticleSettings streaks{.sprite = "trail",
                                 .rate = 70,
                                 .startRadius = 2.4F,
                                 .lifetime = 0.35F,
                                 .speed = {6, 10},
                                 .size = {0.5F, 1},
                                 .facesDirection = true,
                                 .fadeIn = 0.4F,
                                 .timeBase = TimeBase::Unscaled};
  return AddParticles(camera, "Zoom Streaks", streaks, Depth::kEffects);
}

}  // namespace yumblet
