/*
 * Starts a program with its output going to a file, and follows it through that file and waitpid.
 * The constructor prepares the arguments and the file before the fork, and Become turns the child
 * into the program. HasEnded is the one place that collects the child and records its status;
 * Wait, Stop and AwaitOutput build on it.
 */
#include "support/cloud/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/files.h"

namespace yumblet::cloud {
namespace {

constexpr std::chrono::minutes kPatience(2);
constexpr std::chrono::milliseconds kPollInterval(5);
constexpr int kSignalled = 128;

// Order matters: the group changes before the user, who might no longer be allowed to change it,
// and the death signal is set after both, as a change of user clears it. A failed exec shows as
// status 1.
[[noreturn]] void Become(char* const* arguments, int output, std::optional<uid_t> user) {
  ::dup2(output, STDOUT_FILENO);
  ::dup2(output, STDERR_FILENO);
  ::close_range(STDERR_FILENO + 1, ~0U, 0);
  // The library's own calls would also wait for the parent's threads, which are not here.
  if (user && (::syscall(SYS_setgid, *user) != 0 || ::syscall(SYS_setuid, *user) != 0 || ::chdir("/") != 0)) ::_exit(1);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::execvp(arguments[0], arguments);
  ::_exit(1);
}

}  // namespace

std::filesystem::path BuildFolder() {
  // /b/tests/run gives /b: one step up drops the program, the next its folder.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::filesystem::path outputFile,
                           std::optional<uid_t> user)
    : outputFile_(std::move(outputFile)) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // Opened before the fork under the parent's user, so a child that changes user can still write
  // through it.
  const FileDescriptor output(::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR));
  id_ = output ? ::fork() : -1;
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), command.front());
  if (id_ == 0) Become(arguments.data(), output.Get(), user);
}

ChildProcess::~ChildProcess() { Stop(SIGKILL); }

std::string ChildProcess::Output() const { return ReadFile(outputFile_).value_or(""); }

std::string ChildProcess::AwaitOutput(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!HasEnded(WNOHANG) && std::chrono::steady_clock::now() < deadline) {
    const std::string output = Output();
    const size_t start = output.find(text);
    // When the text is missing, `start` is npos and so is `end`. For "port=" in a line "port=80"
    // at the top of the file they are 0 and 7, which yields "80".
    if (const size_t end = output.find('\n', start); end != output.npos) {
      return output.substr(start + text.size(), end - start - text.size());
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  throw std::runtime_error("The program never said \"" + text + "\", but: " + Output());
}

int ChildProcess::Wait() {
  HasEnded(0);
  return status_.value_or(-1);
}

int ChildProcess::Stop(int signal) {
  // Once the child is collected, its id may belong to another process, so no signal is sent then.
  if (!status_) ::kill(id_, signal);
  return Wait();
}

bool ChildProcess::HasEnded(int waitOptions) {
  if (int status = 0; !status_ && ::waitpid(id_, &status, waitOptions) == id_) {
    // Exit 3 gives 3; SIGKILL, signal 9, gives 128 + 9 = 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return status_.has_value();
}

}  // namespace yumblet::cloud
