/*
 * Finds the player behind a linked account with a single cloud read, and passes the stored text on
 * only if it can serve as a key.
 */
#include "game/social/social_ids.h"

#include "cloud/layout.h"
#include "cloud/path.h"
#include "game/player/cloud_path.h"
#include "game/social/shortcuts.h"

namespace yumblet::SocialIds {

std::string PathOf(const std::string& fbId) { return CloudPath({cloud::kSocialIds, fbId}); }

Task<std::optional<std::string>> FindPlayer(const std::string& fbId) {
  // Checked first because PathOf throws for such an id. It counts as "no player", not as a
  // failure.
  if (!cloud::IsValidKey(fbId)) return SucceededTask<std::optional<std::string>>();
  const Promise<std::optional<std::string>> player;
  social::Firebase().At(PathOf(fbId)).Get().Then([player](const Task<cloud::Snapshot>& read) {
    if (read.Failed()) return player.Fail(read.Error());
    const std::optional<std::string> id = read.Result().AsText();
    player.Succeed(id && cloud::IsValidKey(*id) ? id : std::nullopt);
  });
  return player.GetTask();
}

}  // namespace yumblet::SocialIds
