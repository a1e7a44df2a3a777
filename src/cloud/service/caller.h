#pragma once

#include <string>

#include "cloud/service/documents.h"

namespace yumblet::cloud {

// Who sent a request. The token is looked at only when it matters, so what is open to all is open to a stranger too.
class Caller {
 public:
  Caller(Documents& documents, std::string token) : documents_(documents), token_(std::move(token)) {}

  // Both throw a Refusal unless the caller is signed in.
  const std::string& UserId();
  // The id of the linked social account, or null.
  const Json& SocialId();

 private:
  Documents& documents_;
  std::string token_;
  std::string userId_;
};

// Throws the Refusal of the access rules unless the condition holds.
void Permit(bool condition);

}  // namespace yumblet::cloud
