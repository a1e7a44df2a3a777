#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace yumblet::cloud {

// The folder that holds the programs of this build.
std::filesystem::path BuildFolder();

// Another program, which is killed when this object or this process goes.
class ChildProcess {
 public:
  // The first word is a program on the PATH, or a path. Both of its outputs go to the file.
  ChildProcess(const std::vector<std::string>& command, std::filesystem::path outputFile,
               std::optional<uid_t> user = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return id_; }
  std::string Output() const;
  // Waits until the program has printed the text, and yields the rest of that line. Throws if it ends first.
  std::string AwaitOutput(const std::string& text);
  // Both yield the exit status, or 128 and the signal that ended it.
  int Wait();
  int Stop(int signal);

 private:
  bool HasEnded(int waitOptions);

  std::filesystem::path outputFile_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace yumblet::cloud
