// What the public-data handler does with the links that the player opens.

#include "cloud/path.h"
#include "engine/text/text.h"
#include "game/garden/garden_scene_controller.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/social/invite_link.h"
#include "game/social/neighbours.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "platform/links.h"

namespace yumblet {

using namespace social;

namespace {

constexpr std::string_view kFollowInvite = "FollowInvite";

void RejectInvite() { Log::Warning("An invite link was ignored: it names no player."); }

// Tells the player what stands against it.
bool MayAdd(const std::string& inviterId) {
  if (inviterId == OwnId()) {
    Windows().ShowInfo("Cannot invite yourself", "Error");
    return false;
  }
  if (!Neighbours::CheckOwnRoom()) return false;
  if (!Neighbours::Includes(inviterId)) return true;
  const std::string name = PublicDataHandler::Instance().ProfileOrDefault(inviterId).playerName;
  Windows().ShowInfo(Text::Literal(name) + " is already a neighbor!", "Error");
  return false;
}

Routine FollowInvite(std::string inviterId) {
  // Anybody can write a link.
  if (!cloud::IsValidKey(inviterId) || inviterId == GardenSceneController::kAlienId) co_return RejectInvite();
  if (!MayAdd(inviterId)) co_return;

  const Hold spinner = Firebase().AddSpinnerStack();
  const Task<cloud::Snapshot> inviter = Firebase().At(CloudPath({NameOf(CloudNode::Players), inviterId})).Get();
  co_await inviter;
  if (inviter.Failed()) co_return Firebase().ConnectionFaulted(inviter.Error());
  if (!inviter.Result().Exists()) co_return RejectInvite();

  const Task<bool> hasRoom = Neighbours::CheckRoomOf(inviterId);
  co_await hasRoom;
  if (hasRoom.Failed() || !hasRoom.Result()) co_return;

  Neighbours::AddAndSave(inviterId);
  co_await PublicDataHandler::Instance().FetchPlayerProfile(inviterId);
}

}  // namespace

void PublicDataHandler::ListenDynamicLinks() {
  if (linkListener_) return;
  linkListener_ = Core::Instance().services.links.Listen([this](const std::string& link) {
    Log::Info("Received dynamic link {}", link);
    if (const auto inviterId = InviteLink::InviterOf(link)) waitingInvites_.push_back(*inviterId);
  });
}

// A link often wakes a game that then boots again, so invites wait for a game scene, and are followed one at a time.
void PublicDataHandler::Update() {
  if (waitingInvites_.empty() || !MayChangeState() || IsPending(kFollowInvite)) return;
  const std::string inviterId = waitingInvites_.front();
  waitingInvites_.erase(waitingInvites_.begin());
  StartRoutine(std::string(kFollowInvite), FollowInvite(inviterId));
}

}  // namespace yumblet
