/*
 * Looks up whom a token belongs to when first asked, and keeps the user id so that later calls
 * skip the lookup.
 */
#include "cloud/service/caller.h"

#include "cloud/error.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"
#include "cloud/tree.h"

namespace yumblet::cloud {

const std::string& Caller::UserId() {
  if (!userId_.empty()) return userId_;
  Permit(!token_.empty());
  // The collection is keyed by the token's hash, so the token has to be hashed before the lookup.
  const Json& userId = documents_.Get({kDeviceTokens, HashToken(token_)});
  if (userId.is_null()) throw Refusal(kUnknownDevice, "The cloud does not know this device");
  return userId_ = userId.get<std::string>();
}

const Json& Caller::SocialId() { return ChildOf(documents_.Get({kAccounts, UserId()}), "socialId"); }

void Permit(bool condition) {
  if (!condition) throw Refusal(kPermissionDenied, "Permission denied");
}

}  // namespace yumblet::cloud
