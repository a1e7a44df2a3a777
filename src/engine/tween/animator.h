#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace yumblet {

// Plays one of its named states at a time, while its node is active. The first state added plays at first.
class Animator : public Component {
 public:
  struct State {
    // Poses the object for that many seconds into the state. May be empty.
    std::function<void(float seconds)> pose;
    // With a `next` state, the animator moves on to it after `length` seconds. Without, the state goes on for ever.
    float length = 0;
    std::string next;
  };

  Animator& AddState(std::string stateName, State state);

  // Starts the state from its beginning. Throws for an unknown name.
  void Play(std::string_view stateName);
  bool IsInState(std::string_view stateName) const { return current_ == stateName; }

  TimeBase timeBase = TimeBase::Game;

 private:
  void Update() override;
  void Pose() const;

  std::map<std::string, State> states_;
  std::string current_;
  float elapsed_ = 0;
};

}  // namespace yumblet
