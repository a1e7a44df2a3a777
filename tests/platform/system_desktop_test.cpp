/*
 * Checks how the desktop starts other programs, using shell scripts that write down their
 * arguments and exit with a chosen status. Install places such a script in a temporary folder that
 * is the whole PATH. A test then calls the desktop, and ArgumentsOf waits for the script, lets the
 * desktop poll and reads what was written.
 */
#include "platform/desktop/system_desktop.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "base/files.h"
#include "support/base/log_spy.h"
#include "support/base/temp_folder.h"

namespace yumblet::platform {
namespace {

using testing::HasSubstr;

// Puts stand-ins for the desktop's programs on the PATH.
class SystemDesktopTest : public testing::Test {
 protected:
  SystemDesktopTest() { setenv("PATH", folder.Path().c_str(), 1); }
  ~SystemDesktopTest() override { setenv("PATH", path.c_str(), 1); }

  void Install(const char* program, int status) {
    // The shell's printf repeats its format for each argument, so the two arguments a and "b c"
    // become [a][b c] and the borders between words stay visible.
    WriteFileDurably(folder.Path() / program,
                     fmt::format("#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.arguments\"\nexit {}\n", status));
    std::filesystem::permissions(folder.Path() / program, std::filesystem::perms::owner_all);
  }

  // Waits for the program's end, and checks that the desktop then collects it.
  std::optional<std::string> ArgumentsOf(const std::string& program) {
    siginfo_t ended{};
    // WNOWAIT leaves the ended program to be collected, so Poll still finds it; the -1 below says
    // that nothing is left to collect.
    EXPECT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
    desktop.Poll();
    EXPECT_EQ(waitpid(ended.si_pid, nullptr, WNOHANG), -1);
    return ReadFile(folder.Path() / (program + ".arguments"));
  }

  // Initialised before the constructor's body replaces the PATH, so it holds the original for the
  // destructor.
  const std::string path = std::getenv("PATH");
  TempFolder folder;
  LogSpy log;
  SystemDesktop desktop;
};

TEST_F(SystemDesktopTest, TextsReachTheProgramsUntouchedByAShell) {
  Install("xdg-open", 0);
  Install("notify-send", 0);
  desktop.OpenLink("mailto:a@example.com?subject=$(id) `id`;*&body='");
  EXPECT_EQ(ArgumentsOf("xdg-open"), "[mailto:a@example.com?subject=$(id) `id`;*&body=']");
  desktop.ShowNotification("--help", "Let's go! 🎁");
  EXPECT_EQ(ArgumentsOf("notify-send"), "[--app-name=Yumblet][--][--help][Let's go! 🎁]");
  EXPECT_EQ(log.Text(), "");
}

TEST_F(SystemDesktopTest, AMissingOrFailingProgramIsLoggedAndFailsTheLink) {
  desktop.ShowNotification("Title", "Text");
  EXPECT_THAT(log.Text(), HasSubstr("notify-send cannot be started"));
  EXPECT_TRUE(desktop.OpenLink("https://example.com").Failed());

  Install("xdg-open", 3);
  const Task<> failing = desktop.OpenLink("https://example.com");
  // The program's end counts only once Poll sees it, so the task is pending here even if the
  // script has already exited.
  EXPECT_FALSE(failing.IsDone());
  ArgumentsOf("xdg-open");
  EXPECT_TRUE(failing.Failed());
  EXPECT_THAT(log.Text(), HasSubstr("xdg-open failed with status 3"));

  Install("xdg-open", 0);
  const Task<> opening = desktop.OpenLink("https://example.com");
  ArgumentsOf("xdg-open");
  EXPECT_TRUE(opening.Succeeded());
}

}  // namespace
}  // namespace yumblet::platform
