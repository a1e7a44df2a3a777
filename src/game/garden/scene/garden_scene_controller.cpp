#include "game/garden/garden_scene_controller.h"

#include "engine/scene/scenes.h"

namespace yumblet {

GardenSceneController* GardenSceneController::Find() {
  const Node* const node = Scenes::FindWithTag("GameController");
  return node ? node->Get<GardenSceneController>() : nullptr;
}

void GardenSceneController::Awake() {}
void GardenSceneController::Start() {}
void GardenSceneController::RefreshClawTriggerButton() {}
void GardenSceneController::CreatePowdersParticle() {}
void GardenSceneController::Respawn(bool /*paidRespawn*/, int /*usePredefinedSet*/) {}

}  // namespace yumblet
