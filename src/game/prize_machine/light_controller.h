#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace yumblet {

class SpriteRenderer;

// A dynamic strip changes its pattern with the intensity. The others keep theirs, and only race for the jackpot.
enum class LightType { Dynamic, Blink, Sequence };

// A strip of lights that gets livelier with the machine's intensity. It is dark at first.
class LightController : public Component {
 public:
  explicit LightController(LightType type) : type_(type) {}

  // The intensity that it has already changes nothing.
  void SetIntensity(int intensity);

  std::vector<Ref<SpriteRenderer>> lights;

 private:
  enum class Pattern { Dark, Blink, Sequence, Flip };

  struct Show {
    Pattern pattern = Pattern::Dark;
    // The seconds of one step.
    float period = 0;
  };

  void Awake() override;
  Show ShowFor(int intensity) const;
  Routine Play(Show show);
  bool IsLit(Pattern pattern, size_t light, size_t step) const;

  LightType type_;
  int lastIntensity_ = 0;
};

}  // namespace yumblet
