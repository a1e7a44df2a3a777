#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/window_manager.h"

// What nearly every social flow reaches for. For source files only.
namespace yumblet::social {

inline FirebaseManager& Firebase() { return *Core::Instance().firebaseManager; }
inline WindowManager& Windows() { return *Core::Instance().windowManager; }
inline TutorialManager& Tutorial() { return *Core::Instance().tutorialManager; }
inline const std::string& OwnId() { return Firebase().UserId(); }
inline bool IsNeighborTutorial() { return Tutorial().currentTutorialId == "visit_neighbor"; }

template <class Value>
std::vector<std::string> KeysOf(const std::map<std::string, Value>& byId) {
  std::vector<std::string> ids;
  ids.reserve(byId.size());
  for (const auto& [id, value] : byId) ids.push_back(id);
  return ids;
}

// Whether what comes from outside may change the saved state now. Not during a boot or once another device has taken
// over, when the state in memory is to give way to the cloud's, and not during a scene change, which closes every
// window.
inline bool MayChangeState() {
  return Core::initialSceneLoaded && !Core::Instance().isLoadingScene && SaveManager::AcceptsSaves();
}

}  // namespace yumblet::social
