// Starts the real program on a display of its own, beside an empty SDL window of the same size: how soon each shows its
// first picture, how much memory each takes, and how much processor the game takes while minimised.
//   scripts/bench start
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/strings.h"
#include "report.h"

extern char** environ;

namespace yumblet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 60s;
constexpr auto kLook = 1ms;
constexpr auto kMinimisedSpan = 10s;
constexpr int kStarts = 5;
// The cleared colour of the empty window, which is not the black of a window that has shown nothing yet.
constexpr float kGrey = 0.5F;

size_t Count(char** list) {
  size_t count = 0;
  while (list[count]) ++count;
  return count;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// A child process, which is killed if it is still running when this ends.
class Process {
 public:
  Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    started_ = Clock::now();
    if (::posix_spawn(&pid_, argv.front(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
      Fail("cannot start " + arguments.front());
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (pid_ == 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  pid_t Id() const { return pid_; }
  Clock::time_point Started() const { return started_; }

  // Asks it to quit, and tells whether it did so cleanly within the patience.
  bool Stop() {
    ::kill(pid_, SIGTERM);
    for (const auto until = Clock::now() + kPatience; Clock::now() < until; std::this_thread::sleep_for(10ms)) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) != pid_) continue;
      pid_ = 0;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return false;
  }

  // The most memory that it has held at once, in megabytes.
  double PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    Fail("the process has gone");
  }

  // The processor time of all its threads so far.
  double ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int skip = 0; skip < 11; ++skip) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t pid_ = 0;
  Clock::time_point started_;
};

// A virtual display, with no window manager, for this run alone.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipe[2];
    if (::pipe(pipe) != 0) Fail("no pipe");
    server_.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                             "1920x1080x24", "-nolisten", "tcp"},
                    std::vector<std::string>(environ, environ + Count(environ)));
    ::close(pipe[1]);
    std::string number;
    for (char digit = 0; ::read(pipe[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    ::close(pipe[0]);
    if (number.empty()) Fail("Xvfb did not start");
    name_ = ":" + number;
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_) Fail("cannot open the display " + name_);
    // A window that goes while it is looked at is no failure.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    if (connection_) XCloseDisplay(connection_);
  }

  const std::string& Name() const { return name_; }

  // The window of that process, once it is shown.
  std::optional<Window> WindowOf(pid_t process) const {
    const Atom pidAtom = XInternAtom(connection_, "_NET_WM_PID", True);
    if (pidAtom == None) return std::nullopt;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count)) return {};
    const std::unique_ptr<Window, int (*)(void*)> freeChildren(children, XFree);
    for (unsigned index = 0; index < count; ++index) {
      if (OwnerOf(children[index], pidAtom) == process && IsShown(children[index])) return children[index];
    }
    return std::nullopt;
  }

  // Whether anything but black lies on the window's middle row or column.
  bool IsPainted(Window window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection_, window, &attributes)) return false;
    return HasColour(window, 0, attributes.height / 2, attributes.width, 1) ||
           HasColour(window, attributes.width / 2, 0, 1, attributes.height);
  }

  // The number of colours on the window's middle column, up to that many.
  int ColoursOf(Window window, int most) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection_, window, &attributes)) return 0;
    XImage* const image =
        XGetImage(connection_, window, attributes.width / 2, 0, 1, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    std::vector<unsigned long> colours;
    for (int row = 0; row < attributes.height && std::ssize(colours) < most; ++row) {
      const unsigned long colour = XGetPixel(image, 0, row) & 0xFFFFFF;
      if (std::ranges::find(colours, colour) == colours.end()) colours.push_back(colour);
    }
    XDestroyImage(image);
    return static_cast<int>(colours.size());
  }

  std::pair<int, int> SizeOf(Window window) const {
    XWindowAttributes attributes;
    XGetWindowAttributes(connection_, window, &attributes);
    return {attributes.width, attributes.height};
  }

  // As a window manager does when the player minimises it, and when the player brings it back.
  void Hide(Window window) const {
    XUnmapWindow(connection_, window);
    XFlush(connection_);
  }
  void Show(Window window) const {
    XMapWindow(connection_, window);
    XFlush(connection_);
  }

 private:
  long OwnerOf(Window window, Atom pidAtom) const {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int result = XGetWindowProperty(connection_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                          &items, &left, &data);
    const std::unique_ptr<unsigned char, int (*)(void*)> freeData(data, XFree);
    if (result != Success || items == 0 || format != 32) return -1;
    return static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }

  bool IsShown(Window window) const {
    XWindowAttributes attributes;
    return XGetWindowAttributes(connection_, window, &attributes) && attributes.map_state == IsViewable;
  }

  bool HasColour(Window window, int x, int y, int width, int height) const {
    XImage* const image = XGetImage(connection_, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool hasColour = false;
    for (int row = 0; row < height && !hasColour; ++row) {
      for (int column = 0; column < width && !hasColour; ++column) {
        hasColour = (XGetPixel(image, column, row) & 0xFFFFFF) != 0;
      }
    }
    XDestroyImage(image);
    return hasColour;
  }

  std::optional<Process> server_;
  std::string name_;
  ::Display* connection_ = nullptr;
};

// What is measured of one program.
struct Start {
  double firstPictureSeconds = 0;
  // For the game: when its boot screen stands complete.
  double bootScreenSeconds = 0;
  double peakMegabytes = 0;
};

// Waits for the process's first picture, and returns the seconds since it was started and its window.
std::pair<double, Window> AwaitFirstPicture(const VirtualDisplay& display, const Process& process) {
  std::optional<Window> window;
  for (const auto until = process.Started() + kPatience; Clock::now() < until; std::this_thread::sleep_for(kLook)) {
    if (!window) window = display.WindowOf(process.Id());
    if (window && display.IsPainted(*window)) return {SecondsSince(process.Started()), *window};
  }
  Fail("no picture came within a minute");
}

// Waits for a picture of many colours: the boot screen with its backdrop, rather than a flat sky or curtain.
double AwaitBootScreen(const VirtualDisplay& display, const Process& process, Window window) {
  constexpr int kColours = 16;
  for (const auto until = process.Started() + kPatience; Clock::now() < until; std::this_thread::sleep_for(kLook)) {
    if (display.ColoursOf(window, kColours) >= kColours) return SecondsSince(process.Started());
  }
  Fail("no boot screen came within a minute");
}

std::vector<std::string> Environment(const VirtualDisplay& display, const fs::path& home) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") || text.starts_with("SDL_") ||
        text.starts_with("XDG_DATA_HOME=")) {
      continue;
    }
    environment.emplace_back(text);
  }
  environment.push_back("DISPLAY=" + display.Name());
  environment.push_back("XDG_DATA_HOME=" + home.string());
  // As on a machine without sound, the same on every run.
  environment.emplace_back("SDL_AUDIODRIVER=dummy");
  return environment;
}

// Taps down the lower half of the window's middle until the consent has been saved, as a new player would.
bool AcceptConsent(const VirtualDisplay& display, Window window, const fs::path& home) {
  const auto hasSaved = [&] {
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
      if (entry.path().filename() == "playerData.sav") return true;
    }
    return false;
  };
  const auto [width, height] = display.SizeOf(window);
  for (int tap = 0; tap < 400 && !hasSaved(); ++tap) {
    const std::string command = fmt::format("DISPLAY={} xdotool mousemove --window {} {} {} click 1", display.Name(),
                                            window, width / 2, height * (85 - tap % 10 * 4) / 100);
    if (std::system(command.c_str()) != 0) Fail("xdotool failed");
    std::this_thread::sleep_for(200ms);
  }
  return hasSaved();
}

// Whether the game's record for crash reports says that it has built the garden.
bool IsInGarden(const fs::path& home) {
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    if (entry.path().filename() != "crash_reports.jsonl") continue;
    std::ifstream journal(entry.path());
    for (std::string line; std::getline(journal, line);) {
      if (line.find("GardenScene") != std::string::npos) return true;
    }
  }
  return false;
}

struct Figures {
  // The new player's start that goes on into the garden.
  Start firstStart;
  double shownPercent = 0;
  double minimisedPercent = 0;
  bool reachedGarden = false;
  bool quitCleanly = false;
  // Side by side, a few times over, since a loaded machine makes each start differ.
  std::vector<double> emptyPictures;
  std::vector<double> emptyMegabytes;
  std::vector<double> newPlayerPictures;
  std::vector<double> laterPictures;
  std::vector<double> laterBootScreens;
};

double PercentOfACoreDuring(const Process& process, std::chrono::seconds span) {
  const double before = process.ProcessorSeconds();
  std::this_thread::sleep_for(span);
  return 100 * (process.ProcessorSeconds() - before) / static_cast<double>(span.count());
}

std::pair<int, int> PlayIntoGarden(const VirtualDisplay& display, const fs::path& home, Figures& figures) {
  Process game({YUMBLET_PROGRAM}, Environment(display, home));
  const auto [seconds, window] = AwaitFirstPicture(display, game);
  figures.firstStart.firstPictureSeconds = seconds;
  figures.firstStart.bootScreenSeconds = AwaitBootScreen(display, game, window);
  if (!AcceptConsent(display, window, home)) Fail("no tap reached the consent button");
  const auto until = Clock::now() + kPatience;
  while (!IsInGarden(home) && Clock::now() < until) std::this_thread::sleep_for(100ms);
  figures.reachedGarden = IsInGarden(home);
  // The garden's first moments, with its monsters arriving.
  std::this_thread::sleep_for(5s);
  figures.firstStart.peakMegabytes = game.PeakMegabytes();
  figures.shownPercent = PercentOfACoreDuring(game, 3s);

  display.Hide(window);
  std::this_thread::sleep_for(1s);
  figures.minimisedPercent = PercentOfACoreDuring(game, kMinimisedSpan);
  display.Show(window);
  const std::pair<int, int> size = display.SizeOf(window);
  figures.quitCleanly = game.Stop();
  return size;
}

// Until the boot screen stands, on a device that has played before or, in a folder of its own, on a new one.
Start StartAgain(const VirtualDisplay& display, const fs::path& home) {
  Process game({YUMBLET_PROGRAM}, Environment(display, home));
  const auto [seconds, window] = AwaitFirstPicture(display, game);
  const Start start{.firstPictureSeconds = seconds, .bootScreenSeconds = AwaitBootScreen(display, game, window)};
  game.Stop();
  return start;
}

Start ShowEmptyWindow(const VirtualDisplay& display, const fs::path& self, std::pair<int, int> size) {
  Process empty({self.string(), "--empty-window", std::to_string(size.first), std::to_string(size.second)},
                Environment(display, fs::temp_directory_path()));
  Start start{.firstPictureSeconds = AwaitFirstPicture(display, empty).first};
  std::this_thread::sleep_for(1s);
  start.peakMegabytes = empty.PeakMegabytes();
  empty.Stop();
  return start;
}

void Measure(const VirtualDisplay& display, const fs::path& self, const fs::path& folder, Figures& figures) {
  // Loads the programs' libraries into memory, so that none pays for reading them from the disk.
  Process({YUMBLET_PROGRAM, "--version"}, Environment(display, folder)).Stop();
  ShowEmptyWindow(display, self, {432, 768});

  const fs::path home = folder / "played";
  const std::pair<int, int> size = PlayIntoGarden(display, home, figures);
  for (int start = 0; start < kStarts; ++start) {
    const Start empty = ShowEmptyWindow(display, self, size);
    figures.emptyPictures.push_back(empty.firstPictureSeconds);
    figures.emptyMegabytes.push_back(empty.peakMegabytes);
    figures.newPlayerPictures.push_back(StartAgain(display, folder / fmt::format("new{}", start)).firstPictureSeconds);
    const Start later = StartAgain(display, home);
    figures.laterPictures.push_back(later.firstPictureSeconds);
    figures.laterBootScreens.push_back(later.bootScreenSeconds);
  }
}

double MedianOf(const std::vector<double>& samples) { return samples.empty() ? 0 : Percentile(samples, 50); }

int Run(const fs::path& self) {
  const VirtualDisplay display;
  const fs::path folder = fs::temp_directory_path() / fmt::format("yumblet-start-{}", ::getpid());
  Figures figures;
  Report report;
  try {
    Measure(display, self, folder, figures);
  } catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
    report.AtMost("runs that failed", 1, 0);
  }
  fs::remove_all(folder);

  constexpr double kMilliseconds = 1000;
  const double empty = MedianOf(figures.emptyPictures);
  const double emptyMegabytes = MedianOf(figures.emptyMegabytes);
  report.Note("the empty window's first picture, median (ms)", kMilliseconds * empty);
  report.Note("the game's first picture for a new player, median (ms)",
              kMilliseconds * MedianOf(figures.newPlayerPictures));
  report.Note("the game's first picture at a later start, median (ms)",
              kMilliseconds * MedianOf(figures.laterPictures));
  report.Note("its boot screen complete at a later start, median (ms)",
              kMilliseconds * MedianOf(figures.laterBootScreens));
  report.AtMost("a new player's first picture, for the empty window's", MedianOf(figures.newPlayerPictures) / empty,
                1.3);
  report.AtMost("a later start's first picture, for the empty window's", MedianOf(figures.laterPictures) / empty, 1.3);
  report.AtLeast("the game reached the garden", figures.reachedGarden, 1);
  report.Note("the empty window's peak memory (MB)", emptyMegabytes);
  report.Note("the game's peak memory in the garden (MB)", figures.firstStart.peakMegabytes);
  report.AtMost("the game's peak memory in the garden, for the empty window's",
                figures.firstStart.peakMegabytes / emptyMegabytes, 2.2);
  report.Note("the game's processor use in the garden (percent of a core)", figures.shownPercent);
  report.AtMost("the minimised game's processor use (percent of a core)", figures.minimisedPercent, 1);
  report.AtLeast("the game quit cleanly", figures.quitCleanly, 1);
  return report.Summary();
}

// The yardstick: a window that the game's own would be, which shows one cleared frame after another.
int ShowEmptyWindow(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_Window* const window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  SDL_GL_SetSwapInterval(1);
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  constexpr unsigned kColourBuffer = 0x4000;
  for (bool isQuitting = false; !isQuitting;) {
    for (SDL_Event event; SDL_PollEvent(&event);) isQuitting |= event.type == SDL_QUIT;
    clearColor(kGrey, kGrey, kGrey, 1);
    clear(kColourBuffer);
    SDL_GL_SwapWindow(window);
    SDL_Delay(16);
  }
  SDL_Quit();
  return 0;
}

}  // namespace
}  // namespace yumblet

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const auto size = [&](size_t index) { return yumblet::ParseNumber<int>(arguments.at(index)); };
  if (arguments.size() == 4 && arguments[1] == "--empty-window" && size(2) && size(3)) {
    return yumblet::ShowEmptyWindow(*size(2), *size(3));
  }
  if (arguments.size() == 1) {
    try {
      return yumblet::Run(std::filesystem::canonical("/proc/self/exe"));
    } catch (const std::exception& error) {
      fmt::print(stderr, "bench_start: {}\n", error.what());
      return 1;
    }
  }
  fmt::print(stderr, "usage: scripts/bench start\n");
  return 2;
}
