/*
 * Moves requests from the callers' threads to one worker, which serves them in batches, calls
 * their handlers and passes slow jobs to the hashers, which submit them again with a result.
 * unfinishedJobs_ is raised for a job's next stage before it is lowered for the last one, so
 * WaitForJobs cannot wake between the two. queueMutex_ guards the queues and that count,
 * workMutex_ the store and the listeners.
 */
#include "cloud/service/service.h"

#include <algorithm>

#include "cloud/error.h"
#include "cloud/gate.h"
#include "cloud/service/batch.h"
#include "cloud/service/furnish.h"

namespace yumblet::cloud {
namespace {

// How often the store is asked for the writes of others, while anybody listens and otherwise.
constexpr auto kPollInterval = std::chrono::milliseconds(40);
constexpr auto kIdlePollInterval = std::chrono::milliseconds(2000);
constexpr size_t kMaxBatchJobs = 256;

Reply Unavailable() { return {.error = TaskError{kUnavailable, "The cloud is not available"}}; }

}  // namespace

class Service::Connection final : public Transport {
 public:
  Connection(Service& service, std::string address)
      : service_(service), id_(++service.lastConnection_), address_(std::move(address)) {}
  ~Connection() override {
    // The gate shuts first, so an answer still under way is dropped. Each handler shares ownership
    // of the gate, because jobs can outlive the connection.
    gate_->Shut();
    service_.Submit({.connection = id_, .isFarewell = true});
  }

  void Send(Request request, ReplyHandler handler) override {
    auto gated = [gate = gate_, handler = std::move(handler)](const Reply& reply) {
      gate->Pass([&] { handler(reply); });
    };
    service_.Submit(
        {.connection = id_, .address = address_, .request = std::move(request), .handler = std::move(gated)});
  }
  void WaitUntilIdle() override { service_.WaitUntilIdle(); }

 private:
  Service& service_;
  const uint64_t id_;
  const std::string address_;
  const std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

// The seed is turned over so that a client with the same one does not draw the same letters.
Service::Service(std::unique_ptr<Store> store, ServiceOptions options)
    : options_(std::move(options)),
      store_(std::move(store)),
      keys_(options_.seed ? std::optional(~*options_.seed) : std::nullopt) {}

Service::~Service() {
  // TakeJobs and TakeSlowJob give up as soon as isStopping_ is set, whatever is queued, so the
  // wait has to come first. The threads are the last members and so are joined first, after the
  // lock below is released.
  WaitForJobs();
  const std::scoped_lock lock(queueMutex_);
  isStopping_ = true;
  hasJobs_.notify_one();
  hasSlowJobs_.notify_all();
}

std::unique_ptr<Transport> Service::Connect(std::string address) {
  return std::make_unique<Connection>(*this, std::move(address));
}

// Looks for the writes of others on the caller's thread, which spares waking the worker when there are none.
void Service::WaitUntilIdle() {
  WaitForJobs();
  // The news stays in unheard_, and the empty job makes the worker deliver it. Without that job
  // the second wait would not cover the delivery.
  if (const std::scoped_lock lock(workMutex_); PollForeignWrites()) Submit({});
  WaitForJobs();
}

void Service::Submit(Job job) {
  {
    const std::scoped_lock lock(queueMutex_);
    jobs_.push_back(std::move(job));
    ++unfinishedJobs_;
  }
  hasJobs_.notify_one();
}

void Service::WaitForJobs() {
  std::unique_lock lock(queueMutex_);
  isIdle_.wait(lock, [this] { return unfinishedJobs_ == 0; });
}

void Service::EndJobs(size_t count) {
  const std::scoped_lock lock(queueMutex_);
  unfinishedJobs_ -= count;
  if (unfinishedJobs_ == 0) isIdle_.notify_all();
}

void Service::ServeJobs() {
  bool isListenedTo = false;
  while (auto jobs = TakeJobs(isListenedTo)) {
    const size_t count = jobs->size();
    {
      const std::scoped_lock lock(workMutex_);
      Serve(*std::exchange(jobs, std::nullopt));
      isListenedTo = !watches_.IsEmpty();
    }
    EndJobs(count);
  }
}

std::optional<std::vector<Job>> Service::TakeJobs(bool isListenedTo) {
  std::unique_lock lock(queueMutex_);
  const auto hasNews = [this] { return isStopping_ || !jobs_.empty(); };
  hasJobs_.wait_for(lock, isListenedTo ? kPollInterval : kIdlePollInterval, hasNews);
  if (isStopping_) return std::nullopt;
  // With 300 jobs queued, this batch takes 256 and leaves 44 for the next. After a timeout the
  // batch is empty, and serving it only polls.
  const auto end = jobs_.begin() + std::min(jobs_.size(), kMaxBatchJobs);
  std::vector<Job> jobs(std::move_iterator(jobs_.begin()), std::move_iterator(end));
  jobs_.erase(jobs_.begin(), end);
  return jobs;
}

void Service::Serve(std::vector<Job> jobs) {
  std::vector<uint64_t> departed;
  for (const Job& job : jobs) {
    if (job.isFarewell) departed.push_back(job.connection);
  }
  // Farewells have no handler, so they are noted above before this drops them.
  std::erase_if(jobs, [](const Job& job) { return !job.handler; });

  std::span<Job> waiting = jobs;
  // Foreign news alone is worth one pass. Further passes run only while jobs are left, so each has
  // to take some off the span or the loop would not end.
  for (bool hasNews = PollForeignWrites(); hasNews || !waiting.empty(); hasNews = false) {
    for (const Action& message : Transact(waiting)) Guarded(message);
  }
  for (Job& job : jobs) {
    if (job.slowWork) SubmitSlow(std::move(job));
  }
  // Done last, so that a Listen in the same batch as the farewell leaves no listener behind.
  for (const uint64_t connection : departed) watches_.RemoveConnection(connection);
}

std::vector<Action> Service::Transact(std::span<Job>& jobs) {
  std::vector<Action> outbox;
  size_t served = 0;
  try {
    if (!isFurnished_) Furnish(*store_, options_.newestVersion);
    isFurnished_ = true;
    const Access access = std::ranges::any_of(jobs, Batch::Writes) ? Access::Write : Access::Read;
    store_->Transact(access, [&](Transaction& transaction) {
      Batch batch(transaction, options_, keys_, watches_);
      served = batch.Serve(unheard_.anywhere ? watches_.All() : watches_.On(unheard_.documents), jobs);
      outbox = batch.TakeOutbox();
    });
  } catch (const std::exception& cause) {
    // A poll that keeps failing is logged once.
    if (!std::exchange(isFailing_, true) || !jobs.empty()) Log::Error("The cloud is not available: {}", cause.what());
    // Emptying the caller's span ends the loop in Serve. unheard_ is kept, so a later transaction
    // can still deliver the news.
    return FailAll(std::exchange(jobs, {}));
  }
  jobs = jobs.subspan(served);
  unheard_ = {};
  isFailing_ = false;
  return outbox;
}

std::vector<Action> Service::FailAll(std::span<Job> jobs) {
  std::vector<Action> outbox;
  for (Job& job : jobs) {
    const RequestKind kind = job.request.kind;
    if (kind == RequestKind::Listen || kind == RequestKind::Unlisten) {
      watches_.Remove({job.connection, job.request.listenerId});
    }
    // This may have been set before the transaction failed. Left in place, it would make Serve
    // send an answered job to the hashers.
    job.slowWork = nullptr;
    // The job is held by reference, so it must stay in Serve's vector until this call is made.
    outbox.push_back([&job] { job.handler(Unavailable()); });
  }
  return outbox;
}

// The store is asked even when nobody listens, or its news would pile up.
bool Service::PollForeignWrites() {
  try {
    ForeignWrites writes = store_->TakeForeignWrites();
    unheard_.anywhere |= writes.anywhere;
    unheard_.documents.merge(writes.documents);
  } catch (const StoreError&) {
    // Anything may have been missed. The transaction that follows tells the log what is wrong.
    unheard_.anywhere = true;
  }
  if (watches_.IsEmpty()) unheard_ = {};
  return !unheard_.IsEmpty();
}

void Service::SubmitSlow(Job job) {
  const std::scoped_lock lock(queueMutex_);
  // Copied because Push takes the address by reference, while the job that owns the string is
  // moved in the same call.
  const std::string address = job.address;
  slowJobs_.Push(address, std::move(job));
  ++unfinishedJobs_;
  hasSlowJobs_.notify_one();
}

std::optional<std::pair<std::string, Job>> Service::TakeSlowJob() {
  std::unique_lock lock(queueMutex_);
  hasSlowJobs_.wait(lock, [this] { return isStopping_ || slowJobs_.HasWaiting(); });
  if (isStopping_) return std::nullopt;
  return slowJobs_.Take();
}

void Service::DoSlowWork() {
  while (auto taken = TakeSlowJob()) {
    auto& [address, job] = *taken;
    Guarded([&] { job.slowResult = std::make_shared<const Json>(job.slowWork()); });
    job.slowResult ? Submit(std::move(job)) : job.handler(Unavailable());
    {
      const std::scoped_lock lock(queueMutex_);
      slowJobs_.Done(address);
      // A SubmitSlow for this address may have woken a hasher while the address was busy and could
      // not be taken. Done has now put it back in line, so a hasher has to be woken again.
      if (slowJobs_.HasWaiting()) hasSlowJobs_.notify_one();
    }
    EndJobs(1);
  }
}

}  // namespace yumblet::cloud
