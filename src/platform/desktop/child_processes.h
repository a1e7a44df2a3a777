#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "base/task.h"

namespace yumblet::platform {

// Starts other programs and collects them when they end. One that still runs when the game ends is left running.
class ChildProcesses {
 public:
  ~ChildProcesses() { Reap(); }

  // The first word is a program on the PATH. No shell sees any of them. A failure is logged as a warning, and the task
  // fails with it: at once when the program cannot start, or once Reap finds that it ended with another status than 0.
  Task<> Start(std::vector<std::string> command);
  // Never blocks.
  void Reap();

 private:
  struct Running {
    std::string program;
    Promise<> ended;
  };
  std::map<pid_t, Running> running_;
};

}  // namespace yumblet::platform
