#pragma once

#include <optional>
#include <string>
#include <string_view>

// The deep link with which a player asks others to become neighbours.
namespace yumblet::InviteLink {

std::string For(const std::string& inviterId);
// The value of the link's first parameter, decoded but unchecked, if that parameter makes it an invite.
std::optional<std::string> InviterOf(std::string_view link);

}  // namespace yumblet::InviteLink
