#pragma once

#include <string>

#include "base/task.h"
#include "engine/scene/component.h"
#include "game/core/scene_id.h"

namespace yumblet {

class Image;
class Text;

// Starts reading the boot screen's pictures on other threads, unless that has begun. The program calls it before it
// opens its window, so that the two overlap. The boot screen shows only its sky until they are read.
AnyTask PreloadBootScreen();

// The boot: takes the game from the start of the program, or from a re-initialisation, to its first scene. A stage
// that is slow shows the no-connection panel, and one that fails ends the boot at the "Connection Error" popup.
class InitSceneController : public Component {
 public:
  // Where a player who is past the tutorials arrives. A tapped notification changes it for one boot.
  static inline SceneID firstSceneToLoad = SceneID::HomeScene;

  Ref<Image> loadingBar;
  Ref<Text> versionText;
  Ref<Node> bootCanvas;

 private:
  void Start() override;
  void Update() override { ShowOnceRead(); }
  void ShowOnceRead();
  void Begin();

  Routine Boot();
  Routine SignIn();
  // Shows the update popup if it is.
  bool IsOutOfDate() const;
  Routine ClaimAccount();
  // Whether the cloud has lost what the device's save holds, and the save is the only copy left.
  bool HasCloudLostTheSave() const;
  Routine GiveCloudTheDeviceSave();
  Routine RestoreFromCloud();
  Routine TellOfRebuiltCloud();
  Routine AskConsentAndSave();
  Routine LoadFirstScene();

  // Waits for the tasks of a stage. If any of them fails, this never returns.
  Routine Await(std::vector<AnyTask> tasks);
  Routine Fail(const TaskError& error = {});
  void SetLoadingPercent(float percent);

  AnyTask bootPictures_ = PreloadBootScreen();
  std::string newestVersionString_;
  int64_t cloudDataVersion_ = 0;
  // This boot made a new account, which the device's save does not belong to.
  bool hasSignedInAnew_ = false;
  // Once in a run, as a cloud is rebuilt only when it opens.
  static inline bool hasToldOfRebuiltCloud_ = false;
};

// Registers "InitScene".
void RegisterInitScene();

}  // namespace yumblet
