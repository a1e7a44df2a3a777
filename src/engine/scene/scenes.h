#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace yumblet {

// A scene on its way in.
struct SceneLoad {
  // Where the progress waits while activation is held back.
  static constexpr float kReady = 0.9F;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

struct SceneRecipe {
  // Fills the scene's root.
  Node::Builder build;
  // The atlases to read in the background first, so that the scene's first frame does not stall.
  std::vector<std::string> atlases;
};

// One scene is active at a time. Replacing it destroys all roots but those kept across scenes.
namespace Scenes {

void Register(std::string name, SceneRecipe recipe);

// Replaces the active scene at the end of this frame.
void Load(std::string name);
// Loads in the background, then replaces the active scene at the end of the first frame in which that is allowed.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation);

// Set before the scene's objects are made.
const std::string& ActiveName();

// These find only what is active in the hierarchy and not destroyed, or else null.
Node* Find(std::string_view name);
Node* FindWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAllOfType() {
  std::vector<T*> found;
  for (Component* component : World::Current().Components()) {
    const Node& node = component->GetNode();
    T* const match = node.IsActiveInHierarchy() && !node.IsDestroyed() ? dynamic_cast<T*>(component) : nullptr;
    if (match) found.push_back(match);
  }
  return found;
}

template <class T>
T* FindOfType() {
  const std::vector<T*> found = FindAllOfType<T>();
  return found.empty() ? nullptr : found.front();
}

// For the engine.
void Advance();
void Reset();

}  // namespace Scenes
}  // namespace yumblet
