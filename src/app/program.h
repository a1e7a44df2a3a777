#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "base/build_info.h"
#include "base/event.h"

namespace yumblet {

// Reads the command line into the app's options and runs the work. Yields the exit status, having told of any failure
// in one line, which also goes to `tell` when there is one.
inline int RunProgram(CLI::App& app, int argc, char** argv, const Action& work,
                      const std::function<void(const std::string&)>& tell = {}) {
  constexpr int kFailure = 1;
  constexpr int kBadUsage = 2;
  const auto complain = [&](int status, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), message);
    if (tell) tell(message);
    return status;
  };
  try {
    app.set_version_flag("--version", fmt::format("Yumblet {}", Version()), "Print the version and exit");
    app.parse(argc, argv);
    work();
    return 0;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return complain(kBadUsage, fmt::format("{} (see --help)", error.what()));
  } catch (const std::filesystem::filesystem_error& error) {
    return complain(kFailure, fmt::format("Cannot write to {}: {}", error.path1().string(), error.code().message()));
  } catch (const std::exception& error) {
    return complain(kFailure, error.what());
  }
}

// The exit status of a program that failed even before its command line was read, or while a failure was being told.
// It writes no more than one fixed line, which cannot fail again.
inline int FailedToRun(const char* name) noexcept {
  std::fprintf(stderr, "%s: could not run\n", name);
  return 1;
}

}  // namespace yumblet
