#include "game/services/global_log_handler.h"

#include <thread>

#include "base/stack_trace.h"
#include "game/core/core.h"
#include "game/services/debug_panel_controller.h"
#include "platform/crash_reporter.h"

namespace yumblet {
namespace {

// Tells the crash reporter what it is to know of the entry, and gives the line for the panel's log.
std::string Report(platform::CrashReporter& crashReporter, LogLevel type, std::string_view condition) {
  if (type == LogLevel::Info) {
    crashReporter.LogLine(condition);
    return fmt::format("LOG: {}", condition);
  }
  if (type == LogLevel::Warning) {
    crashReporter.LogLine(fmt::format("WARNING: {}", condition));
    return fmt::format("<color=yellow>WARNING: {}</color>", condition);
  }
  const std::string stackTrace = StackTrace();
  const bool isError = type == LogLevel::Error;
  if (isError) crashReporter.ReportNonFatal(fmt::format("{}\n{}", condition, stackTrace));
  return fmt::format("<color=red>{}!: {}\nStack Trace: {}</color>", isError ? "ERROR" : "EXCEPTION", condition,
                     stackTrace);
}

}  // namespace

void GlobalLogHandler::OnEnable() {
  const auto append = [this](const std::string& line) {
    if (debugPanelController) debugPanelController->AppendOverlayDebugText(line);
  };
  // Always queued, because an error may be logged in the middle of a walk through the scene.
  const auto showError = OnMainThread([this] {
    if (debugPanelController) debugPanelController->ShowError();
  });
  entries_ = Log::Listen([append, appendLater = OnMainThread(append), showError,
                          &crashReporter = Core::Instance().services.crashReporter,
                          mainThread = std::this_thread::get_id()](LogLevel type, std::string_view condition) {
    const std::string line = Report(crashReporter, type, condition);
    std::this_thread::get_id() == mainThread ? append(line) : appendLater(line);
    if (type >= LogLevel::Error) showError();
  });
}

}  // namespace yumblet
