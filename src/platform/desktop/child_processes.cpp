/*
 * Runs other programs detached from the game and turns their exit into the result of a task. Start
 * spawns the program and files a promise under its process id. Reap has to be called again and
 * again: it asks the system about each entry without waiting, removes those that have ended and
 * then settles their promises.
 */
#include "platform/desktop/child_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "base/log.h"

namespace yumblet::platform {
namespace {

// The child shares neither the game's files nor its terminal and signal settings, so that a browser never holds the
// profile's lock and does not end with the game. Returns an error number, or 0.
int Spawn(pid_t& child, const std::vector<char*>& arguments) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The order counts: descriptor 0 must be /dev/null before it is copied to 1 and 2, and only then
  // is everything from 3 up closed.
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // A blocked or ignored signal would stay so in the new program, so it starts with none blocked
  // and all at their default action.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_t settings;
  posix_spawnattr_init(&settings);
  posix_spawnattr_setsigmask(&settings, &none);
  posix_spawnattr_setsigdefault(&settings, &all);
  // The two signal sets take effect only through their flags. The session of its own keeps the
  // child clear of the game's terminal.
  posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int error = posix_spawnp(&child, arguments.front(), &files, &settings, arguments.data(), environ);
  posix_spawnattr_destroy(&settings);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

}  // namespace

Task<> ChildProcesses::Start(std::vector<std::string> command) {
  // These point into the words of `command`, which must hold at least one and stay unchanged until
  // the spawn returns. The null marks the end of the list.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (const int error = Spawn(child, arguments)) {
    const std::string message =
        fmt::format("{} cannot be started: {}", command.front(), std::generic_category().message(error));
    Log::Warning("{}", message);
    return FailedTask({.message = message});
  }
  const Running& running = running_.emplace(child, Running{command.front(), {}}).first->second;
  return running.ended.GetTask();
}

void ChildProcesses::Reap() {
  // The promises are copied out, because their entries are gone by the time they are settled.
  std::vector<Promise<>> succeeded;
  std::vector<std::pair<Promise<>, std::string>> failed;
  std::erase_if(running_, [&](const auto& entry) {
    const auto& [child, running] = entry;
    int status = 0;
    // With WNOHANG, 0 means that the child still runs, so its entry stays for a later call.
    if (::waitpid(child, &status, WNOHANG) == 0) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      succeeded.push_back(running.ended);
    } else {
      const std::string how = WIFEXITED(status) ? fmt::format("failed with status {}", WEXITSTATUS(status))
                                                : fmt::format("was ended by signal {}", WTERMSIG(status));
      failed.emplace_back(running.ended, fmt::format("{} {}.", running.program, how));
      Log::Warning("{}", failed.back().second);
    }
    return true;
  });
  // Whoever hears of an end may start another program meanwhile.
  for (const Promise<>& ended : succeeded) ended.Succeed();
  for (const auto& [ended, message] : failed) ended.Fail({.message = message});
}

}  // namespace yumblet::platform
