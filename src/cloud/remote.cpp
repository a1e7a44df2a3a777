#include "cloud/remote.h"

#include <algorithm>
#include <atomic>

#include "base/files.h"
#include "base/strings.h"
#include "cloud/key_maker.h"
#include "cloud/layout.h"
#include "cloud/path.h"
#include "cloud/remote/line.h"

namespace yumblet::cloud {
namespace {

// Adds a new run to those that the device has noted.
std::vector<std::string> BeginRun(const std::filesystem::path& deviceFolder) {
  const std::string run = KeyMaker(std::nullopt).RandomKey();
  if (deviceFolder.empty()) return {run};
  const auto file = deviceFolder / "runs.txt";
  std::vector<std::string> runs = Split(ReadFile(file).value_or("") + '\n' + run, '\n');
  std::erase_if(runs, std::not_fn(IsValidKey));
  runs.erase(runs.begin(), runs.end() - std::min<ptrdiff_t>(std::ssize(runs), WriteStamp::kMaxRuns));
  std::string text;
  for (const std::string& id : runs) text += id + '\n';
  Guarded([&] { WriteFileDurably(file, text); });
  return runs;
}

// Carries calls over to the line's thread.
class RemoteCloud final : public Transport {
 public:
  explicit RemoteCloud(RemoteOptions options)
      : loop_(options.loop ? std::move(options.loop) : std::make_shared<EventLoop>()),
        line_(std::make_shared<Line>(*loop_, options, BeginRun(options.deviceFolder))) {
    loop_->Post([this] { line_->Connect(); });
  }

  ~RemoteCloud() override {
    const Promise<> finished;
    loop_->Post([this, finished] { line_->Finish([finished] { finished.Succeed(); }); });
    finished.GetTask().Wait();
    loop_->Call([this] { std::exchange(line_, nullptr)->Close(); });
  }

  void Send(Request request, ReplyHandler handler) override {
    ++sent_;
    loop_->Post([kept = std::weak_ptr(line_), request = std::move(request), handler = std::move(handler)]() mutable {
      if (const auto line = kept.lock()) line->Add(std::move(request), std::move(handler));
    });
  }

  // Any read makes a server look for the writes of others. It takes two, because the news of another server's write
  // may only come in during the first. Callbacks may have asked for more meanwhile.
  void WaitUntilIdle() override {
    uint64_t expected = 0;
    do {
      expected = sent_ + 2;
      if (!RoundTrip() || !RoundTrip()) return;
    } while (sent_ != expected);
  }

 private:
  bool RoundTrip() {
    const Promise<bool> settled;
    Send({.kind = RequestKind::Get, .path = kNewestVersion}, [this, settled](const Reply& reply) {
      line_->WhenSettled([settled, isAnswered = !reply.error] { settled.Succeed(isAnswered); });
    });
    settled.GetTask().Wait();
    return settled.GetTask().Result();
  }

  const std::shared_ptr<EventLoop> loop_;
  std::shared_ptr<Line> line_;
  std::atomic<uint64_t> sent_ = 0;
};

}  // namespace

std::unique_ptr<Transport> OpenRemoteCloud(RemoteOptions options) {
  return std::make_unique<RemoteCloud>(std::move(options));
}

}  // namespace yumblet::cloud
