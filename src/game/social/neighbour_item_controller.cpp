/*
 * Fills one row of the neighbours window and carries out its button presses. Init copies the
 * player's data into the widgets and chooses the buttons that fit the tab and the player.
 * OnButtonClick turns a button's name into a visit, a cloud write or a question to the player.
 * Before a visit, the host's details go into static fields of the scene's controller. Cloud flows
 * are started on PublicDataHandler and not on the row, so they take the player's id by value.
 */
#include "game/social/neighbour_item_controller.h"

#include <algorithm>

#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/garden/garden_scene_controller.h"
#include "game/home/home_scene_controller.h"
#include "game/player/save_queue.h"
#include "game/social/neighbours.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "game/social/w_social.h"
#include "game/ui/menu_controller.h"
#include "game/ui/widgets/profile_pic_controller.h"

namespace yumblet {

using namespace social;

namespace {

constexpr Color kOwnRowColor = Color::Hex(0xffff7c);
// The ranks from this one down share a badge.
constexpr int kPlainRank = 4;

// Only a pending request counts, not an "add" or "remove" from the same player. Init uses this to
// show the garden button instead of "add" for a friend whose request is already waiting.
bool HasAsked(const std::string& id) {
  const auto& inbox = PublicDataHandler::Instance().requestsData;
  const auto message = inbox.find(id);
  return message != inbox.end() && message->second == Neighbours::kPending;
}

template <class SceneController>
bool IsBeingVisited(SceneID scene, const std::string& id) {
  return Core::IsActiveScene(scene) && SceneController::isVisiting && SceneController::visitedPlayerId == id;
}

// The details are copied into static fields, so they do not depend on the row, whose window closes
// before the visit is asked for.
template <class SceneController>
void Introduce(const PlayerProfile& host) {
  SceneController::visitedPlayerName = host.playerName;
  SceneController::visitedPlayerLevel = host.playerLevel;
  SceneController::visitedPlayerTotalExp = host.totalExp;
  SceneController::visitedPlayerFbId = host.fbId;
}

// A flow runs to its end even if its row is rebuilt or its window closed before the cloud answers. What it does to the
// inbox rebuilds the tab.
void StartFlow(Routine flow) { PublicDataHandler::Instance().StartRoutine(std::move(flow)); }

// The write is already running when it is passed in; this only waits for it and reports. Without a
// notice, as for a declined request, success is silent.
Routine WriteBehindSpinner(AnyTask write, std::string notice = {}) {
  const Hold spinner = Firebase().AddSpinnerStack();
  co_await write;
  if (write.Failed()) co_return Firebase().ConnectionFaulted(write.Error());
  if (!notice.empty()) Windows().ShowInfo(notice);
}

// The player's own room is checked first, as that needs no cloud read. A full list on either side
// has been reported by the check itself, so this simply ends. Nothing is queued until both checks
// have passed.
Routine Accept(std::string id) {
  if (!Neighbours::CheckOwnRoom()) co_return;
  const Hold spinner = Firebase().AddSpinnerStack();
  const Task<bool> hasRoom = Neighbours::CheckRoomOf(id);
  co_await hasRoom;
  if (hasRoom.Succeeded() && hasRoom.Result()) Neighbours::AddAndSave(id);
}

}  // namespace

// The tab decides which parts the row has, so each branch may touch only the parts that the layout
// binds for it. A row on the requests tab needs nothing beyond the common fields.
void NeighbourItemController::Init(NeighbourData data, PlayerIdType playerIdType, int rank) {
  data_ = std::move(data);
  const std::string& id = data_.firebaseId;
  GetNode().name = "Row " + id;
  levelText->text = std::to_string(data_.playerLevel);
  nameText->text = Text::Literal(data_.playerName);
  expText->text = std::to_string(data_.totalExp);
  profilePicController->SetPicWithId(data_.fbId);

  if (playerIdType == PlayerIdType::Neighbors) {
    ShowRank(rank);
    ShowNeighbourButtons();
  } else if (playerIdType == PlayerIdType::FbFriends) {
    ShowGardenButtonOr(*fbAddButton, Neighbours::Includes(id) || HasAsked(id));
  } else if (playerIdType == PlayerIdType::Leaderboards) {
    ShowRank(rank);
    // The player's own row gets the garden button too. The visit button also reports "garden", so
    // the two differ in looks and not in what a press does.
    ShowGardenButtonOr(*visitButton, Neighbours::Includes(id) || IsOwnRow());
  }
}

bool NeighbourItemController::IsOwnRow() const { return data_.firebaseId == OwnId(); }

void NeighbourItemController::ShowRank(int rank) {
  rankText->text = std::to_string(rank);
  // Rank 3 takes "rank_3", while ranks 4 and 57 both take "rank_4". The native size comes from the
  // sprite, so it is set after it.
  rankBG->sprite = fmt::format("rank_{0}", std::min(rank, kPlainRank));
  rankBG->SetNativeSize();
  bgImg->color = IsOwnRow() ? kOwnRowColor : kWhite;
}

void NeighbourItemController::ShowNeighbourButtons() {
  // The alien is listed among the neighbours but cannot be removed, so its row has no remove
  // button.
  const bool isAlien = data_.firebaseId == GardenSceneController::kAlienId;
  selfPanel->SetActive(IsOwnRow());
  friendPanel->SetActive(!IsOwnRow());
  catchFriendButton->name = isAlien ? "Button Catch (Alien)" : "Button Catch";
  removeButton->SetActive(!isAlien);
}

// Exactly one of the two is active afterwards, and it may be called again when the state changes.
void NeighbourItemController::ShowGardenButtonOr(Node& otherButton, bool showsGarden) {
  fbGardenButton->SetActive(showsGarden);
  otherButton.SetActive(!showsGarden);
}

void NeighbourItemController::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  // Copied, because the flows and the confirmation window may outlive this row.
  const std::string id = data_.firebaseId;
  // These names must match those that the row's layout gives to its buttons. An unknown one plays
  // the sound and does nothing else.
  if (btnName == "home") {
    GoToHome();
  } else if (btnName == "garden") {
    GoToGarden();
  } else if (btnName == "add_as_neighbour") {
    StartFlow(WriteBehindSpinner(Neighbours::SendRequest(id),
                                 "Request sent! You will be neighbors once your friend accept your request"));
  } else if (btnName == "remove_neighbour") {
    AskToRemove();
  } else if (btnName == "accept") {
    StartFlow(Accept(id));
  } else if (btnName == "decline") {
    Windows().ShowConfirmationWindow("Confirmation", "Are you sure you want to decline your friend's neighbor request?",
                                     [id] { StartFlow(WriteBehindSpinner(Neighbours::DeclineRequest(id))); });
  }
}

void NeighbourItemController::GoToHome() {
  if (IsNeighborTutorial()) return;
  // The player's own home is no visit, so it goes through the menu and leaves the visit fields
  // alone.
  if (IsOwnRow()) return Core::Instance().menuController->OnButtonClick("home");
  if (data_.playerLevel <= 1) return Windows().ShowInfo("You can visit players when they reach level 2");
  Introduce<HomeSceneController>(data_);
  wSocial->Controller().CloseWindow();
  Firebase().VisitHome(data_.firebaseId);
}

void NeighbourItemController::GoToGarden() {
  // During the neighbour tutorial the alien's garden is the one visit let through; GoToHome
  // refuses every row then.
  if (IsNeighborTutorial() && data_.firebaseId != GardenSceneController::kAlienId) return;
  if (IsOwnRow()) return Core::Instance().menuController->OnButtonClick("catch");
  if (data_.playerLevel <= 1) return Windows().ShowInfo("You can visit players once they reached level 2");
  // Triggered after the checks above, so a refused press does not count as a visit.
  Tutorial().TriggerTutorial("visit_clicked");
  Introduce<GardenSceneController>(data_);
  wSocial->Controller().CloseWindow();
  Firebase().VisitGarden(data_.firebaseId);
}

void NeighbourItemController::AskToRemove() {
  const std::string id = data_.firebaseId;
  // A visit can be to the home or to the garden, and each scene's controller keeps its own host,
  // so both are asked.
  if (IsBeingVisited<HomeSceneController>(SceneID::HomeScene, id) ||
      IsBeingVisited<GardenSceneController>(SceneID::GardenScene, id)) {
    return Windows().ShowInfo("Can't remove a neighbor while visiting them!");
  }
  // The save may finish after the window has closed, so the refresh is bound to the window's life.
  // The action below holds copies of the id and of this refresh, and does not need the row.
  const Action refresh = wSocial->WhileAlive([window = wSocial] { window->Refresh(); });
  Windows().ShowConfirmationWindow(
      "Confirmation",
      fmt::format("Are you sure you want to remove {} from your neighbors list?", Text::Literal(data_.playerName)),
      [id, refresh] { Neighbours::RemoveAndSave(id, refresh); }, {}, "Remove");
}

}  // namespace yumblet
