/*
 * Checks the entered name, closes the window and hands the name to Rename, which spreads it.
 */
#include "game/ui/settings/w_change_name.h"

#include "engine/audio/sound.h"
#include "engine/canvas/text_field.h"
#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/player/save_queue.h"
#include "game/social/public_data_handler.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

// Updates the player data and, if it is loaded, the player's own public profile before the change
// is announced, then queues the name and saves.
void Rename(const std::string& name) {
  FirebaseManager& firebase = *Core::Instance().firebaseManager;
  SaveManager::playerData.playerName = name;
  auto& profiles = firebase.publicDataHandler->playerProfiles;
  if (const auto own = profiles.find(firebase.UserId()); own != profiles.end()) own->second.playerName = name;
  firebase.OnPlayerNameChanged();
  SaveManager::AddToSaveQueue("playerName", name);
  SaveManager::SaveToFirebaseAllQueued({.immediatelyShowSpinner = true, .autoSaveLocal = true, .blockInput = true});
}

}  // namespace

void WChangeName::InitWithData(const std::any& data) {
  // The cast throws if the record holds anything but a bool.
  if (!std::any_cast<bool>(data)) return;
  // With Cancel gone and the back key refused, "done" with a name is the way out.
  cancelBtn->SetActive(false);
  Controller().closableByPressingBack = false;
}

void WChangeName::OnWindowActivated() { nameInput->Focus(); }

void WChangeName::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  if (btnName != "done") return;
  if (nameInput->text.empty()) return Core::Instance().windowManager->ShowInfo("Name cannot be empty!");
  Controller().CloseWindow();
  Rename(nameInput->text);
}

}  // namespace yumblet
