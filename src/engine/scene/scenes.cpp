/*
 * Holds the registered recipes and at most one pending scene change. Load and LoadAsync only
 * record the request; Advance follows the atlas reads, updates the shared progress and, once all
 * are done and activation is allowed, swaps the scene.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>

#include "engine/assets/atlases.h"

namespace yumblet::Scenes {
namespace {

std::map<std::string, SceneRecipe> recipes;

struct State {
  std::string activeName;
  std::shared_ptr<SceneLoad> load;
  std::vector<AnyTask> reads;
} state;

void Activate() {
  // Taken out first, so that a Load requested by a hook during the swap becomes a new pending load
  // and is not lost.
  const std::shared_ptr<SceneLoad> load = std::exchange(state.load, nullptr);
  World::Current().ClearScene();
  state.activeName = load->name;
  Node::Create(load->name, nullptr, recipes.at(load->name).build);
  load->progress = 1;
  load->isDone = true;
}

Node* FindActive(const std::function<bool(Node&)>& test) {
  for (Node* root : World::Current().Roots()) {
    if (root->IsDestroyed()) continue;
    Node* const found =
        root->FindIf([&](Node& node) { return node.IsActiveInHierarchy() && !node.IsDestroyed() && test(node); });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

void Register(std::string name, SceneRecipe recipe) { recipes[std::move(name)] = std::move(recipe); }

void Load(std::string name) {
  // Replaces a load that is still pending; its record is no longer advanced and stays undone.
  state.load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
  state.reads.clear();
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation) {
  // Looked up before Load, so an unknown name throws while the pending load is still untouched.
  const SceneRecipe& recipe = recipes.at(name);
  Load(std::move(name));
  state.load->allowActivation = allowActivation;
  for (const std::string& atlas : recipe.atlases) state.reads.push_back(Atlases::Preload(atlas));
  return state.load;
}

const std::string& ActiveName() { return state.activeName; }

Node* Find(std::string_view name) {
  return FindActive([name](Node& node) { return node.name == name; });
}

Node* FindWithTag(std::string_view tag) {
  return FindActive([tag](Node& node) { return node.tag == tag; });
}

void Advance() {
  if (!state.load) return;
  const auto read = static_cast<float>(std::ranges::count_if(state.reads, &AnyTask::IsDone));
  const auto total = static_cast<float>(state.reads.size());
  // One of three reads done gives 0.3. Without reads, 0 equals 0, which means ready at once and
  // avoids dividing by zero.
  state.load->progress = read == total ? SceneLoad::kReady : SceneLoad::kReady * read / total;
  if (read == total && state.load->allowActivation) Guarded(Activate);
}

void Reset() { state = {}; }

}  // namespace yumblet::Scenes
