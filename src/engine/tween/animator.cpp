/*
 * Advances the current state's clock each frame, poses the object, and moves on through Play when
 * a state with a successor has run its length. A state must be added before the first Update,
 * because looking up an unknown name throws.
 */
#include "engine/tween/animator.h"

#include <stdexcept>

namespace yumblet {

Animator& Animator::AddState(std::string stateName, State state) {
  if (states_.empty()) current_ = stateName;
  states_[std::move(stateName)] = std::move(state);
  return *this;
}

void Animator::Play(std::string_view stateName) {
  std::string wanted(stateName);
  if (!states_.contains(wanted)) throw std::out_of_range(GetNode().name + " has no animator state \"" + wanted + '"');
  current_ = std::move(wanted);
  elapsed_ = 0;
  Pose();
}

void Animator::Pose() const {
  if (const State& state = states_.at(current_); state.pose) state.pose(elapsed_);
}

void Animator::Update() {
  const State& state = states_.at(current_);
  elapsed_ += Time::Delta(timeBase);
  const bool isOver = !state.next.empty() && elapsed_ >= state.length;
  // The last pose falls exactly on the length: with a length of 0.5, a clock at 0.52 poses at 0.5.
  // Play then poses the next state at 0 in the same frame, and the extra 0.02 is dropped.
  if (isOver) elapsed_ = state.length;
  Pose();
  if (isOver) Play(state.next);
}

}  // namespace yumblet
