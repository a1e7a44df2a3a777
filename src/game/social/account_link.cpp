// Ties the social account to a cloud account: to this device's, or by moving the device to the one that owns it.

#include <algorithm>

#include "base/build_info.h"
#include "cloud/client.h"
#include "engine/text/text.h"
#include "game/economy/pending_change.h"
#include "game/player/cloud_node.h"
#include "game/player/cloud_path.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_queue.h"
#include "game/services/analytics_manager.h"
#include "game/social/facebook_manager.h"
#include "game/social/public_data_handler.h"
#include "game/social/shortcuts.h"
#include "game/social/social_ids.h"
#include "platform/social_network.h"

namespace yumblet {

using namespace social;

namespace {

cloud::Auth& Auth() { return Core::Instance().services.cloud.GetAuth(); }

// With no current token this still returns a credential, holding a default token's text, so the
// callers learn of a missing login only from the link or sign-in task that uses it.
cloud::Credential CurrentCredential() {
  return {Core::Instance().services.social.CurrentAccessToken().value_or(platform::AccessToken()).text};
}

// The social account that the signed-in cloud account is linked to.
std::optional<std::string> LinkedId() {
  // Takes it for granted that a cloud user is signed in. The provider is matched by a part of its
  // id, so "facebook.com" would count, and the first match wins.
  for (const auto& [providerId, userId] : Firebase().user.value().providers) {
    if (providerId.find("facebook") != std::string::npos) return userId;
  }
  return std::nullopt;
}

// Both directions, social id to player and player to social id, in one set of changes, so that
// neither is written without the other. The keys are whole paths from the root.
cloud::Changes MappingOf(const std::string& fbId) {
  return {{SocialIds::PathOf(fbId), OwnId()}, {CloudPath({NameOf(CloudNode::Players), OwnId(), "fbId"}), fbId}};
}

// Shown when the save has completed. The gems are settled, and the game saved again, by the claim
// action rather than by the opening of the window.
void ShowReward(const PendingChange& gems) {
  const auto claim = [gems] {
    gems.Settle();
    SaveManager::SaveGame();
  };
  Windows().ShowInfo(
      fmt::format("Your Yumblet account has been successfully connected!\n\nHere are your {0} Gems as promised!",
                  Constants::CONNECT_FB_GET_GEMS),
      "Yumblet Account Connected", /*useAnim=*/true, claim, "Claim", "yellow_button");
}

// The name was chosen by another player and lands in a string with colour tags, hence the literal.
std::string SwitchQuestion(const PlayerProfile& other) {
  return fmt::format(
      "Are you sure you want to load <#f28331>{0}</color>'s progress with <#f28331>level {1}</color>? "
      "Current game progress will be lost!\n\n<#e6555f>If you have not successfully connected your game with any "
      "Yumblet account before, your progress will be lost forever!</color>",
      Text::Literal(other.playerName), other.playerLevel);
}

}  // namespace

// There are three cases. A cloud account without a social link is linked now, one linked to a
// different id leads to the offer to switch, and one already linked to `fbId` goes straight on.
// Only the first and the last reach `successAction`, and it runs before the mapping is written.
Routine FacebookManager::Connect(std::string fbId, Action successAction) {
  if (!LinkedId()) {
    const Hold spinner = Firebase().AddSpinnerStack();
    const Task<cloud::User> link = Auth().LinkWithCredential(CurrentCredential());
    co_await link;
    co_await Until(MayChangeState);
    // Must be tested before the general failure below, which logs the player out. A credential in
    // use is the normal sign that another cloud account owns this social account, and leads to the
    // offer of its progress.
    if (link.Failed() && link.Error().code == cloud::kCredentialInUse) {
      if (IsDevelopmentBuild()) Log::Info("The social account belongs to another cloud account");
      StartRoutine(LoadAnotherPlayerData(fbId));
      co_return;
    }
    if (link.Failed()) {
      Log::Error("Linking the social account has failed: {}", link.Error().message);
      Windows().ShowInfo(Text::Literal(link.Error().message));
      co_return Logout();
    }
    Log::Info("Credentials successfully linked to user: {} ({})", link.Result().displayName, link.Result().userId);
    Core::Instance().analyticsManager->ConnectFbEvent();
  } else if (LinkedId() != fbId) {
    StartRoutine(LoadAnotherPlayerData(fbId));
    co_return;
  }
  Guarded(successAction);
  // The player data decides whether the reward is due, not the cloud link. An already linked
  // player has just the mapping written again, which repeats the same values and pays nothing.
  StartRoutine(SaveManager::playerData.IsLinked() ? SetFacebookIdMappingToFirebase(fbId) : SaveFirstLink(fbId));
}

Routine FacebookManager::SetFacebookIdMappingToFirebase(std::string fbId) {
  const Hold spinner = Firebase().AddSpinnerStack();
  // Updated from the root, because the mapping's keys are whole paths.
  const AnyTask write = Firebase().At("").Update(MappingOf(fbId));
  co_await write;
  if (write.Succeeded()) co_return Log::Info("The social id has been mapped to the player");
  Log::Warning("The social id could not be mapped to the player: {}", write.Error().message);
  Firebase().ConnectionFaulted(write.Error());
}

// The mapping, the id that marks the reward as paid and the gems are one save, so no quit can pay them twice or never.
Routine FacebookManager::SaveFirstLink(std::string fbId) {
  // The id and both mapping entries are in place before the save is asked for, so that it carries
  // them together.
  SaveManager::playerData.fbId = fbId;
  for (auto& [path, value] : MappingOf(fbId)) SaveManager::saveQueue[path] = value;
  const PendingChange gems = PendingChange::Gain(AcquisitionKind::Soft, TransactionContext::ConnectFBReward,
                                                 ItemsSubType::Diamond, Constants::CONNECT_FB_GET_GEMS);
  const AnyTask save = SaveManager::SaveToFirebaseAllQueued({.immediatelyShowSpinner = true,
                                                             .OnCompletedAction = [gems] { ShowReward(gems); },
                                                             .autoSaveLocal = true,
                                                             .blockInput = true});
  co_await save;
  // The save has told the player. Once logged out, they are offered to connect again.
  if (save.Failed()) Logout();
}

// Connect comes here when the social account belongs to another cloud account, or when this one is
// linked to a different id. It finds the owner, loads the public profile for the name and level in
// the question, and leaves the choice to the player. The local save is untouched until
// SwitchAccount.
Routine FacebookManager::LoadAnotherPlayerData(std::string fbId) {
  const Hold spinner = Firebase().AddSpinnerStack();
  const Task<std::optional<std::string>> owner = SocialIds::FindPlayer(fbId);
  co_await owner;
  if (owner.Failed()) co_return;
  // The lookup worked but no player is mapped to this social id, so there is no progress to offer
  // and the login is undone.
  if (!owner.Result()) {
    Windows().ShowInfo("The Yumblet account you logged into does not have Yumblet data");
    co_return Logout();
  }

  // The question below reads the profile from the handler, so it has to be loaded first.
  const AnyTask profile = PublicDataHandler::Instance().EnsurePlayerProfiles({*owner.Result()});
  co_await profile;
  if (profile.Failed()) co_return;
  // The answer may come long after this routine has ended, so both actions are tied to the life of
  // the manager. Declining logs out of the social account, and the device keeps its cloud account.
  Windows().ShowConfirmationWindow(
      "Confirmation", SwitchQuestion(PublicDataHandler::Instance().ProfileOrDefault(*owner.Result())),
      WhileAlive([this] { StartRoutine(SwitchAccount()); }), WhileAlive([this] { Logout(); }));
}

// The order protects the progress on the device: the local save is deleted only after the sign-in
// has succeeded, and a failure returns before that. The restart comes last, so that the boot no
// longer finds the old save.
Routine FacebookManager::SwitchAccount() {
  const Hold spinner = Firebase().AddSpinnerStack();
  const Task<cloud::User> signIn = Auth().SignInWithCredential(CurrentCredential());
  co_await signIn;
  if (signIn.Failed())
    co_return Log::Error("Signing in with the social account has failed: {}", signIn.Error().message);

  Log::Info("User signed in successfully: {} ({})", signIn.Result().displayName, signIn.Result().userId);
  // The boot finds that a new player's state is not this account's, and restores the cloud's.
  LocalSaveManager::DeleteSaveData();
  Core::Instance().ReInit(std::nullopt);
}

}  // namespace yumblet
