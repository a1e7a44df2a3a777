/*
 * Fills the log window once, on start, from the logs of the visited garden or from the player's
 * own local cache. An empty log shows the picture and an explanation in place of rows.
 */
#include "game/garden/log/w_garden_log.h"

#include <ranges>

#include "engine/text/text.h"
#include "game/garden/garden_scene_controller.h"
#include "game/garden/log/garden_log_item_controller.h"
#include "game/player/local_save_manager.h"
#include "game/social/public_data_handler.h"

namespace yumblet {

void WGardenLog::Start() {
  const std::vector<GardenLogData>& log = GardenSceneController::isVisiting
                                              ? PublicDataHandler::Instance().visitedGardenLogs
                                              : LocalSaveManager::localData.gardenLogs;
  emptyPicture->SetActive(log.empty());
  infoText->text =
      log.empty() ? "This section logs every Monster catching activity in this place"
                  : fmt::format("Activities after first {0} will overwrite older logs", Constants::MAX_GARDEN_LOGS);
  // The log is walked from its back, so entries stored as A, B, C become rows C, B, A.
  for (const GardenLogData& entry : log | std::views::reverse) AddGardenLogRow(*list).Init(entry);
}

}  // namespace yumblet
