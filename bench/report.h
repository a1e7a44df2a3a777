#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace yumblet {

// Prints a benchmark's figures beside their targets. End main() with `return report.Summary();`.
class Report {
 public:
  void Note(std::string_view what, double figure) { fmt::print("       {:<68} {:>10.3f}\n", what, figure); }
  void AtMost(std::string_view what, double figure, double limit) {
    Check(what, figure, figure <= limit, fmt::format("at most {}", limit));
  }
  void AtLeast(std::string_view what, double figure, double limit) {
    Check(what, figure, figure >= limit, fmt::format("at least {}", limit));
  }
  void Between(std::string_view what, double figure, double low, double high) {
    Check(what, figure, figure >= low && figure <= high, fmt::format("{} to {}", low, high));
  }

  // Prints the last line and yields the program's exit code.
  int Summary() const {
    fmt::print("{} targets met, {} missed\n", met_, missed_);
    return missed_ == 0 ? 0 : 1;
  }

 private:
  void Check(std::string_view what, double figure, bool met, std::string_view target) {
    ++(met ? met_ : missed_);
    fmt::print("{:<6} {:<68} {:>10.3f}   target: {}\n", met ? "ok" : "MISSED", what, figure, target);
    std::fflush(stdout);
  }

  int met_ = 0;
  int missed_ = 0;
};

// The milliseconds that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sample below which `percent` of the samples lie.
inline double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

// Runs a benchmark's main work, and tells of whatever escapes it in one line, with a failing exit status.
template <class Work>
int Guarded(const char* name, const Work& work) noexcept {
  try {
    return work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s: failed\n", name);
  }
  return 1;
}

}  // namespace yumblet
