#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace yumblet {

class Engine;

// The desktop plays the phone: the mouse is a finger, Esc is the back key, minimising goes to the background, and
// closing the window, SIGINT or SIGTERM quits. Make it before the first scene, since it sets the screen's size:
//   Desktop desktop("Yumblet");
//   Engine engine(clock, seed);
//   desktop.Run(engine);
// Shows the message in a window of its own until the player closes it, for a program that cannot start. Without a
// display it does nothing.
void ShowErrorDialog(const std::string& title, const std::string& message);

class Desktop {
 public:
  // Opens the window. Throws std::runtime_error, with one line for the player, when there is no display to open it on.
  explicit Desktop(const std::string& title);
  ~Desktop();

  // Steps, paints and shows 60 frames a second until the game or the player quits. `poll` is called before every
  // frame, and a few times a second in the background.
  void Run(Engine& engine, const Action& poll = {});

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
};

}  // namespace yumblet
