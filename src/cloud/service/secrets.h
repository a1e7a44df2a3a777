#pragma once

#include <string>

#include "cloud/options.h"

namespace yumblet::cloud {

// 256 random bits, as text.
std::string NewToken();
// What the cloud keeps in a token's place.
std::string HashToken(const std::string& token);

// Argon2id with a fresh salt. The hash names its own cost.
std::string HashPassword(const std::string& password, PasswordCost cost);
bool IsPassword(const std::string& password, const std::string& hash);

}  // namespace yumblet::cloud
