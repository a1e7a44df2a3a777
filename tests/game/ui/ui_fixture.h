#pragma once

#include <gmock/gmock.h>

#include "game/ui/tooltip_manager.h"
#include "game/ui/window_manager.h"
#include "support/engine/sound_spy.h"
#include "support/game/game_driver.h"

namespace yumblet {

// A seasoned player at home, with nothing open.
class UiTest : public testing::Test {
 protected:
  // On the dim background beside every window.
  static constexpr Vec2 kOutside{712, 8};

  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.WaitUntilAtRest());
    Windows().CloseAllWindow();
    Tooltips().HideTooltipImmediately();
    sounds.Take();
  }

  static WindowManager& Windows() { return *Core::Instance().windowManager; }
  static TooltipManager& Tooltips() { return *Core::Instance().tooltipManager; }
  static std::string TopWindow() {
    return Windows().currentActiveWindow() ? Windows().currentActiveWindow()->name : "";
  }

  // Lets windows finish opening and closing, and panels sliding.
  void Settle() { game.Run(0.6F); }

  void Open(std::string key, std::any data = {}) {
    Windows().ShowWindow(std::move(key), std::move(data));
    Settle();
  }

  void TapAndSettle(std::string_view name) {
    game.Tap(name);
    Settle();
  }

  void BackAndSettle() {
    game.PressBack();
    Settle();
  }

  GameDriver game{{.player = VeteranPlayer()}};
  SoundSpy sounds;
};

}  // namespace yumblet
