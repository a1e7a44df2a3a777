#pragma once

#include <string_view>

namespace yumblet {

// Every link, address, id and key that depends on who publishes the game. These values are reserved examples.
namespace Constants {

inline constexpr std::string_view APPLICATION_ID = "com.example.yumblet";
inline constexpr std::string_view STORE_LINK_ANDROID = "https://store.example.com/android/yumblet";
inline constexpr std::string_view STORE_LINK_IOS = "https://store.example.com/ios/yumblet";
inline constexpr std::string_view SUPPORT_EMAIL = "support@example.com";
inline constexpr std::string_view PRIVACY_POLICY_URL = "https://www.example.com/yumblet/privacy";
inline constexpr std::string_view FB_PAGE_URL = "https://social.example.com/yumblet";

// The cloud to play against when the command line names none. Empty stands for the cloud on this device.
inline constexpr std::string_view DATABASE_URL = "";

inline constexpr std::string_view TUNING_PROJECT_ID = "00000000-0000-0000-0000-000000000000";
inline constexpr std::string_view ADS_APP_KEY = "000000000000000000000000000000000000000000000000";

// An invite is the base address, "?" and the link's parameters.
inline constexpr std::string_view INVITE_BASE_URL = "yumblet://invite";
inline constexpr std::string_view INVITE_LINK_DOMAIN = "yumblet://link";
inline constexpr std::string_view INVITE_IMAGE_URL = "https://www.example.com/yumblet/invite.png";

// The social account that skips the catching tutorials. While it is empty, it matches nobody.
inline constexpr std::string_view RESERVED_FB_ID = "";

}  // namespace Constants

}  // namespace yumblet
