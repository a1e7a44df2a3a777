#pragma once

#include <optional>
#include <string>

#include "base/task.h"
#include "cloud/reference.h"
#include "cloud/user.h"
#include "engine/scene/component.h"
#include "game/core/hold_counter.h"

namespace yumblet {

class BusySpinner;
class PublicDataHandler;
class WifiPanel;

// The game's connection to the cloud: who is signed in, the guard that keeps an account on one device, and all that
// tells the player to wait or that the connection has failed.
class FirebaseManager : public Component {
 public:
  FirebaseManager();

  // Checks that the cloud's client can run, and follows the sign-in from then on. Does nothing once it has succeeded.
  AnyTask InitializeFirebase();
  // `user` is set in the frame after the task has succeeded.
  AnyTask LoginAnonymously();

  // The player's id in every cloud path. Throws while nobody is signed in.
  const std::string& UserId() const;
  // A place in the database. Build a path that holds an id with CloudPath.
  cloud::Reference At(std::string path) const;
  // Leaves a note for the developers under the player's id, if there is a player, without waiting for it.
  void WriteDiagnostic(std::string_view key, const Json& value) const;

  // Claims the account for this device with a fresh connection id.
  AnyTask WriteConnectionId();
  // From now on another device's claim stops the game under the "Multiple Login" popup.
  void SubscribeConnectionRef();
  // Ends every cloud listener of the game.
  void UnlistenAll();

  // Shows the "Connection Error" popup in the next frame, or, when the cloud on the device could not write its file,
  // what is wrong with the disk. Any thread may call this.
  void ConnectionFaulted(const TaskError& error = {});
  // The cloud lives on this device, so the device's save is the only other copy of the player's data.
  bool IsCloudOnDevice() const;
  // The cloud's file was damaged at the start of this run, and has been made anew.
  bool WasCloudRebuilt() const;
  // Starts the game afresh from the local save.
  void OnReconnectTapped();

  // The busy spinner shows while anything waits for it: this is one count, which the Hold gives back. No count survives
  // a re-initialisation.
  Hold AddSpinnerStack() { return spinnerStack_.Take(); }
  int SpinnerStack() const { return spinnerStack_.Count(); }
  void ResetSpinner();

  void ShowWifiPanel(bool darkBG);
  void HideWifiPanel();
  // Shows the no-connection panel if the task takes too long, and hides it when the task has ended.
  void WatchConnection(const AnyTask& task, bool darkBG);

  // Refills the prize batteries, asking first unless forced when some are left.
  void RefillPrizeToken(bool forceRefill);
  // These two read another player's public data into that scene's visit fields and load the scene. The caller has set
  // the name, level, experience and picture to show. The reading itself lies with the social features.
  void VisitGarden(const std::string& playerId);
  void VisitHome(const std::string& playerId);

  std::optional<cloud::User> user;
  bool isInitialized = false;
  Ref<PublicDataHandler> publicDataHandler;
  // These two come with the top-layer canvas.
  Ref<BusySpinner> spinner;
  Ref<WifiPanel> wifiPanel;

  // The new name is in memory, but not saved yet.
  Event<> OnPlayerNameChanged;
  Event<> OnPrizeTokenRefilled;

 private:
  void AuthStateChanged();
  void OnConnectionIdChanged(const cloud::ListenerEvent& event);
  cloud::Reference LastConnection() const;

  HoldCounter spinnerStack_;
  std::string currentConnectionId_;
  Subscription connectionListener_;
};

}  // namespace yumblet
