#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace yumblet::platform {

// Starts other programs and collects them when they end. One that still runs when the game ends is left running.
class ChildProcesses {
 public:
  ~ChildProcesses() { Reap(); }

  // The first word is a program on the PATH. No shell sees any of them. A failure is logged as a warning.
  void Start(std::vector<std::string> command);
  // Never blocks.
  void Reap();

 private:
  // The programs' names.
  std::map<pid_t, std::string> running_;
};

}  // namespace yumblet::platform
