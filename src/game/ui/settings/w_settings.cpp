/*
 * Shows and changes the settings kept in localData, and sends the window's other buttons on their
 * way. Awake connects the toggles and sets them from the stored values. A later change runs from
 * the toggle's event into localData, then to disk, and RefreshButtonPictures redraws the toggles
 * from what is stored. The login button stands apart: it follows facebookManager, at the start and
 * after each completed login or logout.
 */
#include "game/ui/settings/w_settings.h"

#include <algorithm>

#include "base/build_info.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/text/text.h"
#include "game/core/constants.h"
#include "game/core/core.h"
#include "game/player/firebase_manager.h"
#include "game/player/local_save_manager.h"
#include "game/player/save_manager.h"
#include "game/social/facebook_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_utilities.h"
#include "game/ui/window_manager.h"

namespace yumblet {
namespace {

using LocalSaveManager::localData;

constexpr const char* kCredits =
    "<color=#7d4fb8>Instruments</color>\nFluidR3 by Frank Wen\n\n"
    "<color=#7d4fb8>Typefaces</color>\nDosis, Quicksand and DejaVu\n\n"
    "<color=#7d4fb8>Made with</color>\nSDL, Box2D, SQLite,\nFluidSynth and SoX";

// The well's side ends the sprite's name: on with "left" gives "blue_button_check_left".
void ShowState(const Toggle& toggle, bool isOn, std::string_view wellSide) {
  Node& node = toggle.GetNode();
  node.Get<Image>()->sprite = fmt::format("{}_button_check_{}", isOn ? "blue" : "red", wellSide);
  node.Child("Checkmark").SetActive(isOn);
}

}  // namespace

void WSettings::Awake() {
  RefreshSocialButton();
  ListenWhileRunning(Core::Instance().facebookManager->OnLogInOutCompleted, [this] { RefreshSocialButton(); });

  for (int option = 0; option < kClawControlCount; ++option) {
    Listen(clawControlToggles[option]->onValueChanged,
           [this, option](bool value) { OnToggleClawControl(option, value); });
  }
  // A stored value out of range is brought back into it: 7 selects kBoth, and -1 selects kButton.
  clawControlToggles[std::clamp<int>(localData.clawControlSetting, kButton, kBoth)]->SetOn(true);
  BindSwitch(*musicToggle, localData.isMusicOff, Sound::MuteMusic);
  BindSwitch(*soundToggle, localData.isSoundOff, Sound::MuteEffects);
  // This switch has nothing to apply at once, so it only stores its flag.
  BindSwitch(*notificationsToggle, localData.isNotificationsOff, nullptr);
  RefreshButtonPictures();

  versionText->text = fmt::format("version {}", Version());
  // Off until now, so that setting the toggles above makes no sound.
  playToggleSound_ = true;
}

// Read at each activation and not once in Awake, so that a name changed in between is picked up.
void WSettings::OnWindowActivated() { nameText->text = Text::Literal(SaveManager::playerData.playerName.value_or("")); }

// A false value comes from an option being switched off and is ignored, since the newly chosen one
// stores itself. During a tutorial kGestures and kBoth are dropped: nothing is saved and the
// pictures stay as they were.
void WSettings::OnToggleClawControl(int option, bool value) {
  // The tutorials teach the button.
  if (!value || (option != kButton && !Core::Instance().tutorialManager->currentTutorialId.empty())) return;
  if (playToggleSound_) Sound::Play("pop");
  localData.clawControlSetting = option;
  LocalSaveManager::SaveToDisk();
  RefreshButtonPictures();
}

// The flags store "off" while a toggle says "on", so the value is inverted both ways: a false
// isMusicOff sets the toggle on, and switching it off stores true. The listener keeps a reference
// to the flag, which therefore has to outlive the window, as the fields of localData do.
void WSettings::BindSwitch(Toggle& toggle, bool& isOff, void (*apply)(bool)) {
  Listen(toggle.onValueChanged, [this, &isOff, apply](bool value) {
    if (playToggleSound_) Sound::Play("pop");
    isOff = !value;
    LocalSaveManager::SaveToDisk();
    RefreshButtonPictures();
    if (apply) apply(isOff);
  });
  toggle.SetOn(!isOff);
}

// The pictures show what is stored, which a toggle that a tutorial has refused does not.
void WSettings::RefreshButtonPictures() const {
  const int chosen = localData.clawControlSetting;
  for (int option = 0; option < kClawControlCount; ++option) {
    // With kBoth stored all three options are lit, with kGestures only its own.
    ShowState(*clawControlToggles[option], chosen == option || chosen == kBoth, "left");
  }
  ShowState(*musicToggle, !localData.isMusicOff, "right");
  ShowState(*soundToggle, !localData.isSoundOff, "right");
  ShowState(*notificationsToggle, !localData.isNotificationsOff, "right");
}

void WSettings::RefreshSocialButton() const {
  const bool isLoggedIn = Core::Instance().facebookManager->IsLoggedIn();
  fbConnectButtonText->text = isLoggedIn ? "Logout Yumblet account" : "Connect Yumblet account";
  // The colours run against those of the toggles: red goes with being logged in, when a press logs
  // out.
  fbBtnImg->sprite = isLoggedIn ? "red_button_check_right" : "blue_button_check_right";
  fbCheckmark->SetActive(isLoggedIn);
  fbWarningButton->SetActive(!isLoggedIn);
}

void WSettings::OnButtonClick(std::string_view btnName) {
  Sound::Play("pop");
  const Core& core = Core::Instance();
  if (btnName == "close") {
    Controller().CloseWindow();
  } else if (btnName == "help") {
    core.tutorialManager->ShowGameplayFlow();
  } else if (btnName == "support") {
    Utilities::OpenSupportMail("Yumblet", fmt::format("PlayerID: {}\r\nHi, I have the following problem:\r\n",
                                                      core.firebaseManager->UserId()));
  } else if (btnName == "credits") {
    core.windowManager->ShowInfo(kCredits, "CREDITS");
  } else if (btnName == "fb") {
    core.facebookManager->IsLoggedIn() ? core.facebookManager->Logout() : core.facebookManager->Login({}, {}, false);
  } else if (btnName == "rate") {
    // The record is false because closing the review from here must not quit the game.
    core.windowManager->ShowWindow("WReview", false);
  } else if (btnName == "like_us") {
    Utilities::OpenLink(Constants::FB_PAGE_URL);
  } else if (btnName == "privacy_policy") {
    Utilities::OpenLink(Constants::PRIVACY_POLICY_URL);
  } else if (btnName == "change_name") {
    core.windowManager->ShowWindow("WChangeName");
  } else if (btnName == "redeem_code") {
    core.windowManager->ShowWindow("WRedeemCode");
  }
}

}  // namespace yumblet
