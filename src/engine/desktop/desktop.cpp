#include "engine/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/application.h"
#include "engine/assets/asset_folder.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/painter.h"
#include "engine/desktop/desktop_input.h"
#include "engine/desktop/desktop_window.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/screen.h"

namespace yumblet {
namespace {

constexpr std::chrono::nanoseconds kFrame(std::nano::den / 60);
// A signal that another thread takes does not end a wait for events, so the background looks up this often.
constexpr int kBackgroundWaitMilliseconds = 250;
// A gap this long between two frames means that the machine slept, or that the process was stopped.
constexpr std::chrono::seconds kShortestSleep(5);

}  // namespace

class Desktop::Loop {
 public:
  explicit Loop(const std::string& title) : window_(title, DesktopWindow::Mode::OnDisplay) {
    Screen::Resize(window_.Viewport().Size());
  }

  void Run(Engine& engine, const Action& poll) {
    lastAwake_ = Time::SinceStartup();
    while (!Application::IsQuitRequested()) {
      if (Application::IsPaused()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
      NoticeSleep(engine);
      if (poll) Guarded(poll);
      if (!Application::IsPaused()) RunFrame(engine);
    }
  }

 private:
  void Handle(const SDL_Event& event, Engine& engine) const {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID));
      engine.SetPaused((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
    } else if (!Application::IsPaused()) {
      FeedDesktopInput(event, window_);
    }
  }

  // No window event tells of it, but for the game it is a trip to the background: its clock has to catch up.
  void NoticeSleep(Engine& engine) {
    const TimeSpan now = Time::SinceStartup();
    if (now - std::exchange(lastAwake_, now) < kShortestSleep || Application::IsPaused()) return;
    engine.SetPaused(true);
    engine.SetPaused(false);
  }

  void RunFrame(Engine& engine) {
    const Rect viewport = window_.Viewport();
    if (viewport.Size() != Screen::size) Screen::Resize(viewport.Size());
    engine.Step();
    SyncTextInput();
    PaintFrame(list_);
    renderer_.Render(list_, viewport);
    window_.Present();
    // The player is waiting for the first picture, so what it does not need comes after it.
    if (!std::exchange(hasStarted_, true)) {
      Guarded([this] { window_.SetIcon(Bitmap::Load(AssetFolder() / "program_icon.png")); });
      renderer_.Prepare();
      audio_.emplace();
    }

    // On a display of 60 Hz presenting has done the waiting already. A late frame is not made up for.
    nextFrame_ = std::max(nextFrame_ + kFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
  }

  DesktopWindow window_;
  std::optional<AudioDevice> audio_;
  Renderer renderer_;
  DrawList list_;
  std::chrono::steady_clock::time_point nextFrame_;
  TimeSpan lastAwake_{};
  bool hasStarted_ = false;
};

Desktop::Desktop(const std::string& title) : loop_(std::make_unique<Loop>(title)) {}

Desktop::~Desktop() = default;

void Desktop::Run(Engine& engine, const Action& poll) { loop_->Run(engine, poll); }

void ShowErrorDialog(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace yumblet
